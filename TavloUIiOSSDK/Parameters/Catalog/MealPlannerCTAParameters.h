#pragma once

#include "TavloiOSSDK/Catalog/MealPlannerCTA.h"

namespace tavlo::ui {

struct MealPlannerCTAViewOptions {
    TypeSafeMealPlannerCTA callToAction;
};

struct MealPlannerCTAParameters : MealPlannerCTAParametersProtocol {
    MealPlannerCTAParameters(MealPlannerCTAActions actions, const MealPlannerCTAViewOptions& viewOptions)
        : MealPlannerCTAParametersProtocol{.callToAction = viewOptions.callToAction, .actions = std::move(actions)} {}
};

} // namespace tavlo::ui
