#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

struct Unit {
    /// Empty for pieces.
    std::string_view name;
    std::string_view plural;
    /// The unit that this one converts to. Amounts compare when they have the same.
    std::string_view base;
    double size = 1;
    /// Written with decimals, where other units take fractions.
    bool isMetric = false;
};

/// By its singular or its plural, as records carry it. Null when unknown.
const Unit* findUnit(std::string_view name);
/// As recipes write it: "Tablespoons", "fl. oz.", "g". Null when unknown.
const Unit* readUnit(std::string_view written);

/// So much of an ingredient.
struct Amount {
    double value = 0;
    const Unit* unit = nullptr;

    /// Reads "400 g", "1 1/2 cups", "½ tsp", "2-3 cloves" or "6"; a range counts as its upper end. Absent unless the
    /// number is between 0.001 and a million.
    static std::optional<Amount> parse(std::string_view text);

    /// Both together, in the unit of this one when they share it. Absent when they do not measure the same thing.
    std::optional<Amount> plus(const Amount& other) const;
    /// How many of `pack` this is; 0 when the two do not measure the same thing.
    double packsOf(const Amount& pack) const;
    /// The same amount in the unit by which packs are compared: 0.5 kg for 500 g.
    Amount inComparisonUnit() const;
    std::string readable() const;
};

/// Absent unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// With a point, and without trailing zeros.
std::string decimalText(double value, int maximumDecimals);

} // namespace tavlo
