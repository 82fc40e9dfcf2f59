#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerRecap.h"

namespace tavlo::ui {

struct MealPlannerRecapViewOptions {
    TypeSafeMealPlannerRecap success;
    TypeSafeBackground background;
};

struct MealPlannerRecapParameters : MealPlannerRecapParametersProtocol {
    MealPlannerRecapParameters(MealPlannerRecapActions actions, const MealPlannerRecapViewOptions& viewOptions)
        : MealPlannerRecapParametersProtocol{
              .success = viewOptions.success,
              .background = viewOptions.background,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
