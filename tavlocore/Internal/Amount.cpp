/*
 * Holds the table of units and does the arithmetic and the writing of amounts. Each unit has a
 * base and a size in it, so amounts of one base can be added or divided through that base. Metric
 * amounts are written with decimals, the others in fractions that a cook can measure.
 */
#include "tavlocore/Internal/Amount.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tavlo {

namespace {

constexpr Unit metric(std::string_view name, std::string_view base, double size) {
    return {name, name, base, size, true};
}

constexpr Unit counted(std::string_view name, std::string_view plural) {
    // Its own base, with size 1, so cloves add up with cloves and with nothing else.
    return {name, plural, name};
}

constexpr std::array units{
    metric("g", "g", 1),
    metric("kg", "g", 1000),
    metric("ml", "ml", 1),
    metric("cl", "ml", 10),
    metric("dl", "ml", 100),
    metric("l", "ml", 1000),
    Unit{"tsp", "tsp", "ml", 5},
    Unit{"tbsp", "tbsp", "ml", 15},
    Unit{"cup", "cups", "ml", 240},
    Unit{"fl oz", "fl oz", "ml", 29.57},
    Unit{"pint", "pints", "ml", 473},
    Unit{"oz", "oz", "g", 28.35},
    Unit{"lb", "lb", "g", 453.6},
    counted("", ""),
    counted("bunch", "bunches"),
    counted("can", "cans"),
    counted("clove", "cloves"),
    counted("head", "heads"),
    counted("jar", "jars"),
    counted("leaf", "leaves"),
    counted("loaf", "loaves"),
    counted("packet", "packets"),
    counted("pinch", "pinches"),
    counted("sheet", "sheets"),
    counted("slice", "slices"),
    counted("sprig", "sprigs"),
    counted("stalk", "stalks"),
    counted("stick", "sticks"),
};

/// In kilograms or litres from `threshold` grams or millilitres on, and in grams or millilitres below it.
Amount rescaled(const Amount& amount, double threshold) {
    // For 1.5 kg this is 1500, which from the threshold on is divided by 1000 again, and below it
    // stays in grams.
    const double inBase = amount.value * amount.unit->size;
    if (inBase < threshold) return {inBase, findUnit(amount.unit->base)};
    return {inBase / 1000, findUnit(amount.unit->base == "g" ? "kg" : "l")};
}

/// The parts of a whole that a cook measures. The last carries to the next whole.
constexpr std::pair<double, std::string_view> cooksParts[]{
    {0, ""}, {1.0 / 4, "¼"}, {1.0 / 3, "⅓"}, {1.0 / 2, "½"}, {2.0 / 3, "⅔"}, {3.0 / 4, "¾"}, {1, ""}};

/// The nearest whole number, quarter or third, and at least a quarter.
std::pair<double, std::string> cooksNumber(double value) {
    // Keeps a tiny amount from being written as nothing: 0.1 becomes "¼".
    value = std::max(value, 0.25);
    const double whole = std::floor(value);
    // For 1.9 the candidates 1¾ and 2 are 0.15 and 0.1 away, so the part is 1 and the text is "2".
    // On a tie the smaller part wins, as it comes first.
    const auto& [part, glyph] = *std::ranges::min_element(
        cooksParts, {}, [&](const auto& each) { return std::abs(whole + each.first - value); });
    const double shown = whole + part;
    const double shownWhole = part == 1 ? whole + 1 : whole;
    // A whole of 0 is left out, giving "½" and not "0½".
    return {shown, (shownWhole > 0 ? decimalText(shownWhole, 0) : "") + std::string(glyph)};
}

} // namespace

const Unit* findUnit(std::string_view name) {
    for (const auto& unit : units) {
        // The empty name finds the unit for pieces. The pointer leads into the one table, so units
        // can be compared by address.
        if (unit.name == name || unit.plural == name) return &unit;
    }
    return nullptr;
}

std::optional<Amount> Amount::plus(const Amount& other) const {
    if (unit->base != other.unit->base) return std::nullopt;
    if (unit == other.unit) return Amount{value + other.value, unit};
    // Units differ but share a base: 1 kg and 500 g give 1500 g.
    return Amount{value * unit->size + other.value * other.unit->size, findUnit(unit->base)};
}

double Amount::packsOf(const Amount& pack) const {
    // 500 g in packs of 0.25 kg is 500 / (0.25 * 1000) = 2.
    return unit->base == pack.unit->base ? value * unit->size / (pack.value * pack.unit->size) : 0;
}

Amount Amount::inComparisonUnit() const {
    return unit->isMetric ? rescaled(*this, 100) : *this;
}

std::string Amount::readable() const {
    if (unit->isMetric) {
        // From 999.5 g on, rounding to whole grams would write "1000 g", so 999.6 g goes to
        // kilograms and reads "1 kg".
        const auto shown = rescaled(*this, 999.5);
        // Two decimals for kilograms, litres and small amounts: 2.5 g keeps its half, while 250.4
        // g reads "250 g".
        const int decimals = shown.unit->size > 1 || shown.value < 10 ? 2 : 0;
        return decimalText(std::max(shown.value, 0.01), decimals) + ' ' + std::string(shown.unit->name);
    }
    const auto [shown, number] = cooksNumber(value);
    // Goes by the rounded number, not the value: 1.05 cups is shown as 1 and takes the singular.
    const auto word = shown > 1 ? unit->plural : unit->name;
    return number + (word.empty() ? "" : " ") + std::string(word);
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use, so "12x" has to be refused by its
    // end. It also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string decimalText(double value, int maximumDecimals) {
    // Whole numbers, the usual amounts, spare the formatting of a fraction. Minus zero keeps its sign.
    if (std::abs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    // Left unset, since only what `to_chars` writes is read.
    std::array<char, 400> buffer;
    auto* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, maximumDecimals).ptr;
    std::string text(buffer.begin(), end);
    // Takes "2.50" to "2.5" and "2.00" to "2.", whose point goes next. Without decimals the zeros
    // count: 99.7 is written "100" and must not become "1".
    if (maximumDecimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace tavlo
