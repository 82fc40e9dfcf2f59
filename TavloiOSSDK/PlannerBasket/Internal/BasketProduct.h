#pragma once

#include "TavloiOSSDK/PlannerBasket/BasketProductSlot.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

/// One product of an expanded recipe. It is empty until its entry has a product, and neither starts nor stops the
/// entry's model.
struct BasketProduct {
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry;
    TypeSafeBasketProduct productTemplate;
    /// Called once the core has been told of the replacement.
    Action replaceProduct;

    View body(Context& context) const;
};

} // namespace tavlo
