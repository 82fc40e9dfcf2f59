#pragma once

#include <array>
#include <functional>
#include <sstream>
#include <string>

namespace tavlo {

/// The JSON of a catalogue with the recipes "r0", "r1" and so on, the same at every call. Each has eight of 200
/// ingredients, each of which has three products; eight packages, "package0" to "package7", divide the recipes.
/// `picture` gives the address of the picture of a recipe, by its number.
inline std::string generatedCatalogue(int recipeCount, const std::function<std::string(int)>& picture = {}) {
    constexpr int ingredientCount = 200;
    constexpr int packageCount = 8;
    constexpr std::array styles{"Roasted", "Creamy", "Spicy", "Grilled", "Sautéed", "Braised", "Crispy"};
    constexpr std::array foods{"tomato", "leek", "salmon", "chicken", "lentil", "pumpkin", "mushroom", "courgette",
        "chickpea", "spinach", "prawn"};
    constexpr std::array dishes{"soup", "gratin", "curry", "salad", "tart", "risotto", "stew", "pasta", "bowl"};

    std::ostringstream json;
    const auto list = [&json](const char* key, int count, const std::function<void(int)>& writeElement) {
        json << ",\"" << key << "\":[";
        for (int index = 0; index < count; ++index) {
            if (index > 0) json << ',';
            writeElement(index);
        }
        json << ']';
    };
    const auto cycle = [](const auto& words, int index) {
        return words.at(static_cast<std::size_t>(index) % words.size());
    };

    json << R"({"store":{"name":"Generated","checkout":"https://shop.example/checkout"})"
         << R"(,"diets":[{"id":"vegetarian","name":"Vegetarian"}],"equipment":[{"id":"oven","name":"Oven"}])";
    list("ingredients", ingredientCount, [&](int ingredient) {
        const auto name = std::string(cycle(foods, ingredient)) + ' ' + std::to_string(ingredient);
        json << R"({"id":"i)" << ingredient << R"(","name":")" << name << R"(","atHome":)"
             << (ingredient % 17 == 0 ? "true" : "false");
        list("products", ingredient % 41 == 40 ? 0 : 3, [&](int product) {
            json << R"({"id":"p)" << ingredient << '-' << product << R"(","name":")" << name << R"(","pack":")"
                 << 250 * (product + 1) << R"( g","price":)" << 49 + (ingredient * 37 + product * 61) % 250 << "e-2}";
        });
        json << '}';
    });
    list("recipes", recipeCount, [&](int recipe) {
        json << R"({"id":"r)" << recipe << R"(","title":")" << cycle(styles, recipe) << ' ' << cycle(foods, recipe)
             << ' ' << cycle(dishes, recipe) << R"(","difficulty":)" << 1 + recipe % 3 << R"(,"preparation":)"
             << 5 + recipe % 4 * 5 << R"(,"cooking":)" << recipe % 7 * 10;
        if (picture) json << R"(,"picture":")" << picture(recipe) << '"';
        list("diets", recipe % 2, [&](int) { json << R"("vegetarian")"; });
        list("equipment", recipe % 3 / 2, [&](int) { json << R"("oven")"; });
        list("ingredients", 8, [&](int line) {
            const int stride = 1 + recipe / ingredientCount % 23;
            json << '"' << 50 + (recipe + line) % 8 * 40 << " g i" << (recipe * 7 + line * stride) % ingredientCount
                 << '"';
        });
        list(
            "steps", 4, [&](int step) { json << R"("Step )" << step + 1 << R"(: prepare, season, cook and taste.")"; });
        json << '}';
    });
    list("packages", packageCount, [&](int package) {
        json << R"({"id":"package)" << package << R"(","title":"Package )" << package + 1 << '"';
        const int size = (recipeCount - package + packageCount - 1) / packageCount;
        list("recipes", size, [&](int index) { json << "\"r" << package + index * packageCount << '"'; });
        json << '}';
    });
    json << '}';
    return json.str();
}

} // namespace tavlo
