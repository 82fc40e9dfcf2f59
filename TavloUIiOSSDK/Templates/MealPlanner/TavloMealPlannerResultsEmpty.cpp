#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsEmpty.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/Kit/AlertBanner.h"

namespace tavlo::ui {

View TavloMealPlannerResultsEmpty::content(const MealPlannerResultsEmptyParameters& params) const {
    return AlertBanner{params.reason, TavloColor::salmon};
}

} // namespace tavlo::ui
