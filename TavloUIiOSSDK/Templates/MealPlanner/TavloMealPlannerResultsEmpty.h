#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"

namespace tavlo::ui {

/// The reason why there is no plan, on a banner.
struct TAVLO_API TavloMealPlannerResultsEmpty {
    View content(const MealPlannerResultsEmptyParameters& params) const;
};

} // namespace tavlo::ui
