#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerBasket.h"

namespace tavlo::ui {

struct MealPlannerBasketViewOptions {
    TypeSafeMealPlannerBasketFooter footer;
};

struct MealPlannerBasketParameters : MealPlannerBasketParametersProtocol {
    MealPlannerBasketParameters(MealPlannerBasketActions actions, const MealPlannerBasketViewOptions& viewOptions)
        : MealPlannerBasketParametersProtocol{.footer = viewOptions.footer, .actions = std::move(actions)} {}
};

} // namespace tavlo::ui
