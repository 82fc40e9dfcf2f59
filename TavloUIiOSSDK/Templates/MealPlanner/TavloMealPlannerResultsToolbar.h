#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"
#include "tavlocore/Export.h"

namespace tavlo::ui {

/// One row: the budget field, menus for the guests and the meals, and a square button that asks for a new plan.
struct TAVLO_API TavloMealPlannerResultsToolbar {
    View content(const MealPlannerResultsToolbarParameters& params) const;
};

} // namespace tavlo::ui
