#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"

namespace tavlo::ui {

/// An empty slot: a plus button between two dashed lines. It is 175 points high, whatever the cards are.
struct TAVLO_API TavloMealPlannerRecipePlaceholder {
    View content(const MealPlannerRecipePlaceholderParameters& params) const;
};

/// The reason why there is no plan, on a banner.
struct TAVLO_API TavloMealPlannerResultsEmpty {
    View content(const MealPlannerResultsEmptyParameters& params) const;
};

struct TAVLO_API TavloMealPlannerLoading {
    View content(const BaseLoadingParameters& params) const;
};

} // namespace tavlo::ui
