#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerRecap.h"

namespace tavlo::ui {

/// Confirms that the meals are in the basket, tells their number and price, and offers the way out.
struct TAVLO_API TavloMealPlannerRecap {
    View content(const MealPlannerRecapViewParameters& params) const;
};

} // namespace tavlo::ui
