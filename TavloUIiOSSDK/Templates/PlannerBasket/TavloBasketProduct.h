#pragma once

#include "TavloiOSSDK/PlannerBasket/BasketProductSlot.h"

namespace tavlo::ui {

/// A product with its price and quantity, and buttons to replace and remove it.
struct TAVLO_API TavloBasketProduct {
    View content(const BasketProductParameters& params) const;
};

} // namespace tavlo::ui
