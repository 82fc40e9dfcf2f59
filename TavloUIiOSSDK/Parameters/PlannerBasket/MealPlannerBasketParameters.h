/*
 * Feeds the planner basket's base with the slots and then the moved actions, although callers of
 * the constructor name the actions first.
 */
#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerBasket.h"

namespace tavlo::ui {

using MealPlannerBasketViewOptions = MealPlannerBasketSlots;

struct MealPlannerBasketParameters : MealPlannerBasketParametersProtocol {
    MealPlannerBasketParameters(MealPlannerBasketActions actions, const MealPlannerBasketViewOptions& viewOptions)
        : MealPlannerBasketParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
