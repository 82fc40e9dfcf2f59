#include "tavlocore/Internal/Amount.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tavlo {

namespace {

constexpr Unit metric(std::string_view name, std::string_view base, double size) {
    return {name, name, base, size, true};
}

constexpr Unit counted(std::string_view name, std::string_view plural) {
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
    const double inBase = amount.value * amount.unit->size;
    if (inBase < threshold) return {inBase, findUnit(amount.unit->base)};
    return {inBase / 1000, findUnit(amount.unit->base == "g" ? "kg" : "l")};
}

std::string quartersText(double quarters) {
    constexpr std::array fractions{"", "¼", "½", "¾"};
    const double whole = std::floor(quarters / 4);
    return (whole > 0 ? decimalText(whole, 0) : "") + fractions.at(static_cast<std::size_t>(std::fmod(quarters, 4)));
}

} // namespace

const Unit* findUnit(std::string_view name) {
    for (const auto& unit : units) {
        if (unit.name == name || unit.plural == name) return &unit;
    }
    return nullptr;
}

std::optional<Amount> Amount::plus(const Amount& other) const {
    if (unit->base != other.unit->base) return std::nullopt;
    if (unit == other.unit) return Amount{value + other.value, unit};
    return Amount{value * unit->size + other.value * other.unit->size, findUnit(unit->base)};
}

double Amount::packsOf(const Amount& pack) const {
    return unit->base == pack.unit->base ? value * unit->size / (pack.value * pack.unit->size) : 0;
}

Amount Amount::inComparisonUnit() const {
    return unit->isMetric ? rescaled(*this, 100) : *this;
}

std::string Amount::readable() const {
    if (unit->isMetric) {
        const auto shown = rescaled(*this, 999.5);
        const int decimals = shown.unit->size > 1 || shown.value < 10 ? 2 : 0;
        return decimalText(std::max(shown.value, 0.01), decimals) + ' ' + std::string(shown.unit->name);
    }
    const double quarters = std::max(1.0, std::round(value * 4));
    const auto word = quarters > 4 ? unit->plural : unit->name;
    return quartersText(quarters) + (word.empty() ? "" : " ") + std::string(word);
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string decimalText(double value, int maximumDecimals) {
    std::array<char, 400> buffer{};
    auto* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, maximumDecimals).ptr;
    std::string text(buffer.begin(), end);
    if (maximumDecimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace tavlo
