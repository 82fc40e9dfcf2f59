/*
 * Builds the call-to-action's parameters from the host's actions and view options, passing the
 * slots to the base before the moved actions.
 */
#pragma once

#include "TavloiOSSDK/Catalog/MealPlannerCTA.h"

namespace tavlo::ui {

using MealPlannerCTAViewOptions = MealPlannerCTASlots;

struct MealPlannerCTAParameters : MealPlannerCTAParametersProtocol {
    MealPlannerCTAParameters(MealPlannerCTAActions actions, const MealPlannerCTAViewOptions& viewOptions)
        : MealPlannerCTAParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
