#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerForm.h"

namespace tavlo::ui {

/// The budget field, steppers from 1 to 10 for the guests and the meals, and the submit button.
struct TAVLO_API TavloMealPlannerForm {
    View content(const MealPlannerFormViewParameters& params) const;
};

} // namespace tavlo::ui
