/*
 * Keeps prices under the recipes' addresses, so `clear` must run before another catalogue's
 * recipes are priced.
 */
#include "tavlocore/Internal/Prices.h"

namespace tavlo {

Cents Prices::of(const Recipe& recipe, std::int32_t guests) {
    if (guests != guests_) {
        byRecipe_.clear();
        guests_ = guests;
    }
    const auto [kept, isNew] = byRecipe_.try_emplace(&recipe);
    if (isNew) kept->second = recipe.priceFor(guests);
    return kept->second;
}

} // namespace tavlo
