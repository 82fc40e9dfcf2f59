#pragma once

#include <sstream>
#include <string>

namespace tavlo {

/// The JSON of a catalogue of one recipe, "long", whose `lines` ingredients are all different and all on sale.
inline std::string longRecipeCatalogue(int lines) {
    std::ostringstream json;
    json << R"({"store":{"name":"Generated","checkout":"https://shop.example/checkout"},"ingredients":[)";
    for (int line = 0; line < lines; ++line) {
        json << (line ? "," : "") << R"({"id":"i)" << line << R"(","name":"ingredient )" << line
             << R"(","products":[{"id":"p)" << line << R"(","name":"Product )" << line << R"(","pack":"500 g","price":)"
             << 1 + line % 9 << ".25}]}";
    }
    json << R"(],"recipes":[{"id":"long","title":"A long recipe","difficulty":2,"preparation":20,"cooking":30,)"
         << R"("ingredients":[)";
    for (int line = 0; line < lines; ++line)
        json << (line ? "," : "") << "\"" << 10 + line % 90 << " g i" << line << '"';
    json << R"(],"steps":["Mix everything.","Cook it.","Serve."]}],)"
         << R"("packages":[{"id":"package0","title":"Package 1","recipes":["long"]}]})";
    return json.str();
}

} // namespace tavlo
