#pragma once

#include "TavloiOSSDK/PlannerBasket/BasketRecipeOverviewSlot.h"

namespace tavlo::ui {

/// A recipe's picture, title, price and guests, with buttons to remove it, read it and see its products.
struct TAVLO_API TavloBasketRecipeOverview {
    View content(const BasketRecipeOverviewParameters& params) const;
};

} // namespace tavlo::ui
