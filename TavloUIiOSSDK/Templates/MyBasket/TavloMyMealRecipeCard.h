#pragma once

#include "TavloiOSSDK/MyBasket/MyMealRecipeCardSlot.h"

namespace tavlo::ui {

/// A recipe of the basket: a square picture beside its title, prices and buttons.
/// It takes the height of the card's dimensions, and all the width that it is offered.
struct TAVLO_API TavloMyMealRecipeCard {
    View content(const MyMealRecipeCardParameters& params) const;
};

} // namespace tavlo::ui
