/*
 * Parses a catalogue's JSON into packs and amounts that can be compared, each as a number in a
 * base unit and a kind. An amount is read from left to right: each step takes its part off the
 * front of a shared `string_view` and leaves the rest to the next, first the number, then the end
 * of a range, then the unit's name. That name is brought to the spelling of the units table, which
 * gives the size to multiply by. Products and recipe lines go through the same reading, so their
 * kinds can be compared as text.
 */
#include "Tests/Monkey/CatalogueFacts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace example {
namespace {

const std::map<std::string, double, std::less<>> fractions{{"½", 1.0 / 2}, {"⅓", 1.0 / 3}, {"⅔", 2.0 / 3},
    {"¼", 1.0 / 4}, {"¾", 3.0 / 4}, {"⅕", 1.0 / 5}, {"⅖", 2.0 / 5}, {"⅗", 3.0 / 5}, {"⅘", 4.0 / 5}, {"⅙", 1.0 / 6},
    {"⅚", 5.0 / 6}, {"⅛", 1.0 / 8}, {"⅜", 3.0 / 8}, {"⅝", 5.0 / 8}, {"⅞", 7.0 / 8}};

/// By every spelling, singular and lower case: its size in its measure's base unit, and the measure.
const std::map<std::string, std::pair<double, std::string>, std::less<>>& units() {
    // Built once, on the first call. References into it stay valid, as the table never changes
    // afterwards.
    static const auto table = [] {
        std::map<std::string, std::pair<double, std::string>, std::less<>> all;
        const auto add = [&](std::initializer_list<const char*> names, double size, const std::string& kind) {
            for (const auto* name : names) all[name] = {size, kind};
        };
        add({"g", "gram"}, 1, "g");
        add({"kg", "kilogram", "kilo"}, 1000, "g");
        add({"oz", "ounce"}, 28.35, "g");
        add({"lb", "lbs", "pound"}, 453.6, "g");
        add({"ml", "millilitre", "milliliter"}, 1, "ml");
        add({"cl", "centilitre", "centiliter"}, 10, "ml");
        add({"dl", "decilitre", "deciliter"}, 100, "ml");
        add({"l", "litre", "liter"}, 1000, "ml");
        add({"tsp", "teaspoon"}, 5, "ml");
        add({"tbsp", "tbs", "tablespoon"}, 15, "ml");
        add({"cup"}, 240, "ml");
        add({"fl oz", "fluid ounce"}, 29.57, "ml");
        add({"pint", "pt"}, 473, "ml");
        // Each countable unit is a kind of its own, so cloves are never weighed against cans. The
        // empty name serves a bare number such as "6", which becomes 6 of the kind "piece ".
        const auto counts = {"", "bunch", "can", "clove", "head", "jar", "leaf", "loaf", "packet", "pinch", "sheet",
            "slice", "sprig", "stalk", "stick"};
        for (const auto* count : counts) {
            add({count}, 1, std::string("piece ") + count);
        }
        add({"pkt"}, 1, "piece packet");
        add({"leaves"}, 1, "piece leaf");
        add({"loaves"}, 1, "piece loaf");
        return all;
    }();
    return table;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

/// A whole or decimal number at the front of `text`, which it leaves behind.
std::optional<double> decimal(std::string_view& text) {
    double value = 0;
    // `from_chars` skips no leading space and ignores the locale, so the point is the decimal sign
    // everywhere. On failure `text` is left as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

std::optional<double> fraction(std::string_view& text) {
    for (const auto& [glyph, value] : fractions) {
        if (text.starts_with(glyph)) {
            text.remove_prefix(glyph.size());
            return value;
        }
    }
    return std::nullopt;
}

/// "2", "0.5", "1/2", "1 1/2", "½", "1½", "2 ¾".
std::optional<double> number(std::string_view& text) {
    // Glyphs are tried first, as "½" does not begin with a digit and `decimal` would refuse it.
    if (const auto alone = fraction(text)) return alone;
    auto value = decimal(text);
    if (!value) return std::nullopt;
    if (text.starts_with('/')) {
        text.remove_prefix(1);
        const auto below = decimal(text);
        // "1/2" ends here as 1 / 2 = 0.5. A zero below the line gives no number rather than an
        // infinity.
        return below && *below > 0 ? std::optional(*value / *below) : std::nullopt;
    }
    if (const auto part = fraction(text)) return *value + *part;
    // From here on a copy is read, and `text` moves only once a fraction is complete. "1 1/2"
    // gives 1 + 1 / 2 = 1.5, while "2 cloves" gives 2 and leaves " cloves" for the unit.
    auto rest = trimmed(text);
    auto afterSpace = rest;
    if (const auto part = fraction(afterSpace)) {
        text = afterSpace;
        return *value + *part;
    }
    if (const auto top = decimal(afterSpace); top && afterSpace.starts_with('/')) {
        afterSpace.remove_prefix(1);
        if (const auto below = decimal(afterSpace); below && *below > 0) {
            text = afterSpace;
            return *value + *top / *below;
        }
    }
    return value;
}

/// A range counts as its upper end: "2-3", "5 – 6", "1 to 2".
std::optional<double> upperEnd(std::string_view& text) {
    auto value = number(text);
    if (!value) return std::nullopt;
    auto rest = trimmed(text);
    // For "2-3 cloves" the 2 is read already, "-" is skipped, and 3 is returned with " cloves"
    // left over. Without a number after the separator the first value stands, and `text` stays
    // just behind it.
    for (const std::string_view separator : {"-", "–", "to "}) {
        if (!rest.starts_with(separator)) continue;
        auto upper = trimmed(rest.substr(separator.size()));
        if (const auto end = number(upper)) {
            text = upper;
            return end;
        }
    }
    return value;
}

std::string unitName(std::string_view text) {
    std::string name;
    for (const char c : trimmed(text)) {
        // Dots are dropped and letters lowered, so "fl. oz." becomes "fl oz", as in the table.
        if (c != '.') name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    while (name.find("  ") != std::string::npos) name.erase(name.find("  "), 1);
    const auto& table = units();
    if (table.contains(name)) return name;
    // Both endings are checked against the table: "bunches" loses "es" to give "bunch", but
    // "cloves" would become "clov", so it loses only the "s".
    for (const std::string_view plural : {"es", "s"}) {
        if (name.ends_with(plural) && table.contains(name.substr(0, name.size() - plural.size())))
            return name.substr(0, name.size() - plural.size());
    }
    throw std::runtime_error("no unit \"" + std::string(text) + '"');
}

} // namespace

Measure readMeasure(std::string_view text) {
    auto rest = trimmed(text);
    const auto value = upperEnd(rest);
    if (!value) throw std::runtime_error("no amount in \"" + std::string(text) + '"');
    // `unitName` returns only names that the table has, so `at` finds one. "1 1/2 Tablespoons"
    // gives 1.5 * 15 = 22.5 ml.
    const auto& [size, kind] = units().at(unitName(rest));
    return {*value * size, kind};
}

CatalogueFacts CatalogueFacts::read(std::string_view json) {
    const auto all = nlohmann::json::parse(json);
    CatalogueFacts facts;
    for (const auto& ingredient : all.value("ingredients", nlohmann::json::array())) {
        for (const auto& product : ingredient.value("products", nlohmann::json::array())) {
            facts.products[product["id"]] = {ingredient["id"], readMeasure(product["pack"].get<std::string>())};
        }
    }
    for (const auto& recipe : all.value("recipes", nlohmann::json::array())) {
        auto& read = facts.recipes[recipe["id"]];
        read.guests = recipe.value("guests", 4);
        for (const std::string line : recipe.value("ingredients", nlohmann::json::array())) {
            // A line without an amount is a pinch.
            const auto space = line.rfind(' ');
            // The id follows the last space, as the amount may hold spaces itself: "1 1/2 cups i3"
            // splits into "1 1/2 cups" and "i3".
            const auto id = space == std::string::npos ? line : line.substr(space + 1);
            const auto amount =
                space == std::string::npos ? Measure{1, "piece pinch"} : readMeasure(line.substr(0, space));
            // A new entry starts at 0, so the first line is added like any later one.
            auto& total = read.amounts[id];
            // Listed twice, an ingredient takes both amounts.
            total = {total.value + amount.value, amount.kind};
        }
    }
    return facts;
}

} // namespace example
