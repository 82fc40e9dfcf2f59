/*
 * Bundles the recipe picker's actions and view options, swapping their order on the way, since the
 * base expects the slots ahead of the moved actions.
 */
#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerRecipePicker.h"

namespace tavlo::ui {

using MealPlannerRecipePickerViewOptions = MealPlannerRecipePickerSlots;

struct MealPlannerRecipePickerParameters : MealPlannerRecipePickerParametersProtocol {
    MealPlannerRecipePickerParameters(MealPlannerRecipePickerActions actions,
        const MealPlannerRecipePickerViewOptions& viewOptions)
        : MealPlannerRecipePickerParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
