#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"
#include "tavlocore/Export.h"

namespace tavlo::ui {

/// How much of the budget the meals take, above the button that adds them to the basket.
/// Its bar is 250 points long, so with the amount it needs a width of about 385.
struct TAVLO_API TavloMealPlannerStickyFooter {
    View content(const MealPlannerResultsFooterParameters& params) const;
};

} // namespace tavlo::ui
