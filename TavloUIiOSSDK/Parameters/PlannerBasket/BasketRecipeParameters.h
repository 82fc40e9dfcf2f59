/*
 * Combines the actions and view options of one basket recipe, handing the base the slots first and
 * then the moved actions.
 */
#pragma once

#include "TavloiOSSDK/PlannerBasket/ExpandableBasketRecipe.h"

namespace tavlo::ui {

using BasketRecipeViewOptions = BasketRecipeSlots;

struct BasketRecipeParameters : BasketRecipeParametersProtocol {
    BasketRecipeParameters(BasketRecipeActions actions, const BasketRecipeViewOptions& viewOptions)
        : BasketRecipeParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
