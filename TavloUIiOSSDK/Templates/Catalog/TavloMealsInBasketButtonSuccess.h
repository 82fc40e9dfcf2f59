#pragma once

#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"

namespace tavlo::ui {

/// The number of meals on a dark capsule.
struct TAVLO_API TavloMealsInBasketButtonSuccess {
    View content(const MealsInBasketButtonSuccessParameters& params) const;
};

} // namespace tavlo::ui
