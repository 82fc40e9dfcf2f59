#pragma once

#include "TavloiOSSDK/PlannerBasket/MealPlannerBasket.h"

namespace tavlo::ui {

/// One button, which leads to the recap.
struct TAVLO_API TavloMealPlannerBasketPreviewFooter {
    View content(const MealPlannerBasketFooterParamaters& params) const;
};

} // namespace tavlo::ui
