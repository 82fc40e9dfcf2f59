#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerForm.h"

namespace tavlo::ui {

struct MealPlannerFormViewOptions {
    TypeSafeMealPlannerForm form;
};

struct MealPlannerFormParameters : MealPlannerFormParametersProtocol {
    MealPlannerFormParameters(MealPlannerFormActions actions, const MealPlannerFormViewOptions& viewOptions)
        : MealPlannerFormParametersProtocol{.form = viewOptions.form, .actions = std::move(actions)} {}
};

} // namespace tavlo::ui
