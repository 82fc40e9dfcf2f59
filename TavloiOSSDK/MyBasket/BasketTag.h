#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"

namespace tavlo {

class BasketTagVM;

struct BasketTagActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
};

struct BasketTagSlots {
    /// Drawn once for each recipe.
    TypeSafeBaseTitle title;
};

struct BasketTagParametersProtocol : BasketTagSlots {
    BasketTagActions actions{};
};

/// The recipes in the basket that use one of the retailer's products, for the host to show beside that product.
class TAVLO_API BasketTag {
public:
    /// Each value brings a new model. The titles stand in a row when they scroll only horizontally, else in a column.
    BasketTag(Shared<const BasketTagParametersProtocol> params, BaseViewsProtocol baseViews,
        std::string retailerProductId, Axes scrollAlignment);

    View body(Context& context) const;

private:
    Shared<const BasketTagParametersProtocol> params_;
    BaseViewsProtocol baseViews_;
    Axes scrollAlignment_;
    std::shared_ptr<BasketTagVM> basketTagVm_;
};

} // namespace tavlo
