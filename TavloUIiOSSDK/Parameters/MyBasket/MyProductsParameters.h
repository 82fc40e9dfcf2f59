#pragma once

#include "TavloiOSSDK/MyBasket/MyProducts.h"

namespace tavlo::ui {

struct MyProductsViewOptions {
    TypeSafeMyProductsProductCard productCard;
    TypeSafeLoading loadingProduct;
    TypeSafeBaseButton itemSelectorCTA;
};

struct MyProductsParameters : MyProductsParametersProtocol {
    MyProductsParameters(const MyProductsViewOptions& viewOptions, MyProductsActions actions)
        : MyProductsParametersProtocol{
              .productCard = viewOptions.productCard,
              .loadingProduct = viewOptions.loadingProduct,
              .itemSelectorCTA = viewOptions.itemSelectorCTA,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
