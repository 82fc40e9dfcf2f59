#include "Tests/Monkey/CatalogueFacts.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace example {
namespace {

/// Each counted unit is a kind of its own; the metric ones come down to grams and millilitres.
Measure measure(const std::string& text) {
    const auto space = text.find(' ');
    const double value = std::stod(text.substr(0, space));
    const auto unit = space == std::string::npos ? "" : text.substr(space + 1);
    static const std::map<std::string, std::pair<double, std::string>, std::less<>> metric{
        {"g", {1, "g"}}, {"kg", {1000, "g"}}, {"ml", {1, "ml"}}, {"cl", {10, "ml"}}, {"l", {1000, "ml"}},
        {"tsp", {5, "ml"}}, {"tbsp", {15, "ml"}}};
    if (const auto found = metric.find(unit); found != metric.end())
        return {value * found->second.first, found->second.second};
    static const std::map<std::string, std::string, std::less<>> plurals{{"bunches", "bunch"}, {"cans", "can"},
        {"cloves", "clove"}, {"heads", "head"}, {"leaves", "leaf"}, {"pinches", "pinch"}, {"sheets", "sheet"},
        {"slices", "slice"}, {"sprigs", "sprig"}, {"stalks", "stalk"}};
    const auto singular = plurals.find(unit);
    const auto kind = singular == plurals.end() ? unit : singular->second;
    return {value, "piece " + kind};
}

} // namespace

CatalogueFacts CatalogueFacts::read(std::string_view json) {
    const auto all = nlohmann::json::parse(json);
    CatalogueFacts facts;
    for (const auto& ingredient : all.value("ingredients", nlohmann::json::array())) {
        for (const auto& product : ingredient.value("products", nlohmann::json::array())) {
            facts.products[product["id"]] = {ingredient["id"], measure(product["pack"])};
        }
    }
    for (const auto& recipe : all.value("recipes", nlohmann::json::array())) {
        auto& read = facts.recipes[recipe["id"]];
        read.guests = recipe.value("guests", 4);
        for (const std::string line : recipe.value("ingredients", nlohmann::json::array())) {
            const auto space = line.rfind(' ');
            if (space == std::string::npos) throw std::runtime_error("no amount in \"" + line + '"');
            read.amounts[line.substr(space + 1)] = measure(line.substr(0, space));
        }
    }
    return facts;
}

} // namespace example
