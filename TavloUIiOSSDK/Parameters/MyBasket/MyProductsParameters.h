/*
 * Passes the product list's view options and actions to the base; callers give them in the base's
 * own order.
 */
#pragma once

#include "TavloiOSSDK/MyBasket/MyProducts.h"

namespace tavlo::ui {

using MyProductsViewOptions = MyProductsSlots;

struct MyProductsParameters : MyProductsParametersProtocol {
    MyProductsParameters(const MyProductsViewOptions& viewOptions, MyProductsActions actions)
        : MyProductsParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
