/*
 * Joins the form's actions and view options into one parameter object, whose base takes the slots
 * first and the moved actions second.
 */
#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerForm.h"

namespace tavlo::ui {

using MealPlannerFormViewOptions = MealPlannerFormSlots;

struct MealPlannerFormParameters : MealPlannerFormParametersProtocol {
    MealPlannerFormParameters(MealPlannerFormActions actions, const MealPlannerFormViewOptions& viewOptions)
        : MealPlannerFormParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
