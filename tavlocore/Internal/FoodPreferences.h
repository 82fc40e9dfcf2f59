#pragma once

#include "tavlocore/Internal/Catalogue.h"

namespace tavlo {

struct FoodPreferences {
    /// The diets to follow, the equipment that is missing and the ingredients to avoid.
    std::vector<const Tag*> active;
    /// Absent until the shopper chooses.
    std::optional<std::int32_t> guests;

    bool isActive(const Tag& tag) const;
    void setActive(const Tag& tag, bool on);

    bool suit(const Recipe& recipe) const;

    bool operator==(const FoodPreferences&) const = default;
};

} // namespace tavlo
