/*
 * Keeps the chosen tags by address, adding none twice, and tests recipes against them.
 */
#include "tavlocore/Internal/FoodPreferences.h"

#include <algorithm>

namespace tavlo {

bool FoodPreferences::isActive(const Tag& tag) const {
    return std::ranges::find(active, &tag) != active.end();
}

void FoodPreferences::setActive(const Tag& tag, bool on) {
    if (!on) std::erase(active, &tag);
    if (on && !isActive(tag)) active.push_back(&tag);
}

bool FoodPreferences::suit(const Recipe& recipe) const {
    return std::ranges::all_of(active, [&](const Tag* tag) {
        const bool hasTag = std::ranges::find(recipe.tags, tag) != recipe.tags.end();
        // A diet must be among the recipe's tags, another kind must not; with none active, every
        // recipe suits.
        return hasTag == (tag->kind == Tag::Kind::diet);
    });
}

} // namespace tavlo
