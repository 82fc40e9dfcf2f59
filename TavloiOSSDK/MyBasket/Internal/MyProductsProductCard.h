#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/MyProductsProductCardSlot.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

/// One entry of the basket. It shows nothing for an entry that has no product.
struct MyProductsProductCard {
    TypeSafeMyProductsProductCard productCard;
    TypeSafeLoading loadingProduct;
    std::shared_ptr<TavlocoreBasketEntryViewModel> basketEntryViewModel;

    View body(Context& context) const;
};

} // namespace tavlo
