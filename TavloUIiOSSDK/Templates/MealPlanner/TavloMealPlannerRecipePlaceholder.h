#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"

namespace tavlo::ui {

/// An empty slot: a plus button between two dashed lines. It is 175 points high, whatever the cards are.
struct TAVLO_API TavloMealPlannerRecipePlaceholder {
    View content(const MealPlannerRecipePlaceholderParameters& params) const;
};

} // namespace tavlo::ui
