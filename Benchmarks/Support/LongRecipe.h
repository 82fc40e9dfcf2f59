#pragma once

#include "Benchmarks/Support/GeneratedCatalogue.h"

#include <stdexcept>

namespace tavlo {

inline constexpr const char* longRecipeId = "long";

/// The generated catalogue of `recipeCount` recipes, and one more, "long", with `lineCount` lines and as many steps.
/// Each line has an ingredient of its own, with one product.
inline std::string catalogueWithLongRecipe(int recipeCount, int lineCount) {
    std::ostringstream ingredients;
    std::ostringstream recipe;
    recipe << R"({"id":")" << longRecipeId
           << R"(","title":"A long feast","difficulty":2,"preparation":30,"ingredients":[)";
    for (int line = 0; line < lineCount; ++line) {
        const auto id = "long-" + std::to_string(line);
        ingredients << R"({"id":")" << id << R"(","name":"spice )" << line << R"(","products":[{"id":"p)" << id
                    << R"(","name":"Spice )" << line << R"(","pack":"50 g","price":)" << 99 + line % 300 << "e-2}]},";
        recipe << (line ? "," : "") << '"' << 10 + line % 9 * 5 << " g " << id << '"';
    }
    recipe << R"(],"steps":[)";
    for (int step = 0; step < lineCount; ++step) {
        recipe << (step ? "," : "") << R"("Step )" << step + 1 << R"(: add the spice and stir.")";
    }
    recipe << "]},";

    auto json = generatedCatalogue(recipeCount);
    const auto insert = [&json](std::string_view after, const std::string& text) {
        const auto at = json.find(after);
        if (at == std::string::npos) throw std::logic_error("The generated catalogue has no " + std::string(after));
        json.insert(at + after.size(), text);
    };
    insert(R"("ingredients":[)", ingredients.str());
    insert(R"(,"recipes":[)", recipe.str());
    return json;
}

} // namespace tavlo
