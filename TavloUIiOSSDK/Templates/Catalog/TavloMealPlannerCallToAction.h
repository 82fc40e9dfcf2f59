#pragma once

#include "TavloiOSSDK/Catalog/MealPlannerCTA.h"

namespace tavlo::ui {

/// The planner's title and subtitle over a dark picture.
struct TAVLO_API TavloMealPlannerCallToAction {
    View content(const MealPlannerCTAViewParameters& params) const;
};

/// Draws nothing.
struct DefaultMealPlannerCTA {
    View content(const MealPlannerCTAViewParameters& /*params*/) const { return HStack(); }
};

} // namespace tavlo::ui
