#pragma once

#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"

namespace tavlo::ui {

struct MealsInBasketButtonParameters : MealsInBasketButtonParametersProtocol {
    /// An argument left out is a mistake, whose first error names the template that it needs.
    MealsInBasketButtonParameters(TypeSafeMealsInBasketButtonSuccess success = {}, TypeSafeEmpty empty = {})
        : MealsInBasketButtonParametersProtocol{.success = std::move(success), .empty = std::move(empty)} {}
};

} // namespace tavlo::ui
