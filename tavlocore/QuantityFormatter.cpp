/*
 * Scales a written quantity to the number of guests, then words the result with its unit.
 */
#include "tavlocore/QuantityFormatter.h"

#include "tavlocore/Internal/Amount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavlo {

const TavlocoreQuantityFormatter& TavlocoreQuantityFormatter::companion() {
    static const TavlocoreQuantityFormatter formatter;
    return formatter;
}

float TavlocoreQuantityFormatter::realQuantitiesQuantity(
    std::string_view quantity, std::int32_t currentGuest, std::int32_t recipeGuest) const {
    // Divides as double, since whole numbers would cut 6 / 4 to 1: "2" for 4 guests becomes 2 *
    // 1.5 = 3 for 6.
    const double scale = currentGuest > 0 && recipeGuest > 0 ? static_cast<double>(currentGuest) / recipeGuest : 1;
    const double scaled = parseNumber(quantity).value_or(0) * scale;
    // A negative quantity becomes 0, and a huge one stays within what a float can hold.
    return static_cast<float>(std::clamp<double>(scaled, 0, std::numeric_limits<float>::max()));
}

std::string TavlocoreQuantityFormatter::readableFloatNumberValue(float value, std::string_view unit) const {
    if (!std::isfinite(value) || value <= 0) return {};
    if (const auto* known = findUnit(unit)) return Amount{value, known}.readable();
    return decimalText(value, 2) + ' ' + std::string(unit);
}

} // namespace tavlo
