/*
 * Gives the planner's results one constructor for actions and view options, and forwards them to
 * the base with the slots in front.
 */
#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResults.h"

namespace tavlo::ui {

using MealPlannerResultsViewOptions = MealPlannerResultsSlots;

struct MealPlannerResultsParameters : MealPlannerResultsParametersProtocol {
    MealPlannerResultsParameters(MealPlannerResultsActions actions, const MealPlannerResultsViewOptions& viewOptions)
        : MealPlannerResultsParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
