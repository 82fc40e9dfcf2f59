#pragma once

#include "tavlocore/Export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

/// Scales the quantities of ingredients, and words them.
class TAVLO_API TavlocoreQuantityFormatter {
public:
    static const TavlocoreQuantityFormatter& companion();

    /// `quantity`, written for `recipeGuest`, for `currentGuest`. A text that is no number gives 0, and a count below 1
    /// leaves the quantity as it is.
    float realQuantitiesQuantity(std::string_view quantity, std::int32_t currentGuest, std::int32_t recipeGuest) const;

    /// As a cook would write it: "1.5 kg" for 1500 g, "½ bunch", "3 cloves". Empty unless the value is above 0.
    std::string readableFloatNumberValue(float value, std::string_view unit) const;
};

} // namespace tavlo
