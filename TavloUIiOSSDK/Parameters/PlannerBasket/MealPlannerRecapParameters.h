/*
 * Assembles the recap's parameters from actions and view options, which reach the base in reverse
 * order, slots before the moved actions.
 */
#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerRecap.h"

namespace tavlo::ui {

using MealPlannerRecapViewOptions = MealPlannerRecapSlots;

struct MealPlannerRecapParameters : MealPlannerRecapParametersProtocol {
    MealPlannerRecapParameters(MealPlannerRecapActions actions, const MealPlannerRecapViewOptions& viewOptions)
        : MealPlannerRecapParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
