#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"

namespace tavlo::ui {

/// The recipe's picture with its title, guests and like button, above its price and a button for the basket.
/// From 225 points of width on, that button has a text. A card lower than 70 points has no picture area.
struct TAVLO_API TavloRecipeCard {
    View content(const CatalogRecipeCardParameters& params) const;
};

/// A still skeleton in the shape of `TavloRecipeCard`.
struct TAVLO_API TavloRecipeCardLoading {
    View content(const RecipeCardLoadingParameters& params) const;
};

} // namespace tavlo::ui
