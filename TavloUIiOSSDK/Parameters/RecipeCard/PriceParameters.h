#pragma once

#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"
#include "TavloiOSSDK/RecipeCard/Price.h"

namespace tavlo::ui {

struct PriceViewOptions {
    /// Only configures the ready-made template, which stands in when `priceSuccess` is left out.
    bool pricePerPerson = false;
    TypeSafePriceSuccess priceSuccess = TavloPriceView{pricePerPerson};
    TypeSafeEmpty empty;
    TypeSafeLoading loading;
};

struct PriceParameters : PriceParametersProtocol {
    explicit PriceParameters(const PriceViewOptions& viewOptions)
        : PriceParametersProtocol{viewOptions.priceSuccess, viewOptions.loading, viewOptions.empty} {}
};

} // namespace tavlo::ui
