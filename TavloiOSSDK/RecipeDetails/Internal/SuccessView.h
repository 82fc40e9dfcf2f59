#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetails.h"
#include "TavloiOSSDK/ViewModels/Internal/DynamicRecipeDetailsVM.h"

namespace tavlo {

/// The page once its model has data: banners, header and tabs in a scroll view, above the footer.
struct SuccessView {
    Shared<const RecipeDetailsParametersProtocol> params;
    Shared<const RecipeDetailsProductProtocol> productParams;
    BaseViewsProtocol baseViews;
    bool isForMealPlanner = false;
    std::shared_ptr<DynamicRecipeDetailsVM> viewModel;

    View body(Context& context) const;
};

} // namespace tavlo
