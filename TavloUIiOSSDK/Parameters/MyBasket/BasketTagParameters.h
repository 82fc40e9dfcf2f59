/*
 * Packs the basket tag's actions and view options into its base, slots first, with the actions
 * moved.
 */
#pragma once

#include "TavloiOSSDK/MyBasket/BasketTag.h"

namespace tavlo::ui {

using BasketTagViewOptions = BasketTagSlots;

struct BasketTagParameters : BasketTagParametersProtocol {
    BasketTagParameters(BasketTagActions actions, const BasketTagViewOptions& viewOptions)
        : BasketTagParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
