#pragma once

#include "tavlocore/Internal/Catalogue.h"

#include <unordered_map>

namespace tavlo {

/// What recipes cost for one number of guests, each worked out once. It points into one catalogue.
class Prices {
public:
    /// Forgets the others when `guests` is a new number.
    Cents of(const Recipe& recipe, std::int32_t guests);
    void clear() { byRecipe_.clear(); }

private:
    std::int32_t guests_ = 0;
    std::unordered_map<const Recipe*, Cents> byRecipe_;
};

} // namespace tavlo
