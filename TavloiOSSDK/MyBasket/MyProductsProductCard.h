#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/MyProductsProductCardSlot.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

/// A row of `MyProducts`. It shows nothing for an entry that has no product.
class TAVLO_API MyProductsProductCard {
public:
    View body(Context& context) const;

protected:
    MyProductsProductCard(TypeSafeMyProductsProductCard productCard, TypeSafeLoading loadingProduct,
        std::shared_ptr<TavlocoreBasketEntryViewModel> basketEntryViewModel);

private:
    TypeSafeMyProductsProductCard productCard_;
    TypeSafeLoading loadingProduct_;
    std::shared_ptr<TavlocoreBasketEntryViewModel> basketEntryViewModel_;
};

} // namespace tavlo
