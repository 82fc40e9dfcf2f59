#pragma once

#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"

namespace tavlo::ui {

struct MealsInBasketButtonParameters : MealsInBasketButtonParametersProtocol {
    MealsInBasketButtonParameters(TypeSafeMealsInBasketButtonSuccess success, TypeSafeEmpty empty)
        : MealsInBasketButtonParametersProtocol{.success = std::move(success), .empty = std::move(empty)} {}
};

} // namespace tavlo::ui
