#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerLoading.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloMealPlannerLoading::content(const BaseLoadingParameters& /*params*/) const {
    return ProgressLoader(TavloColor::primary, 60);
}

} // namespace tavlo::ui
