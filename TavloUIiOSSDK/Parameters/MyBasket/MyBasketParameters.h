/*
 * Turns the basket page's actions and view options into its base parameters, where the slots
 * precede the actions.
 */
#pragma once

#include "TavloiOSSDK/MyBasket/MyBasket.h"

namespace tavlo::ui {

using MyBasketViewOptions = MyBasketSlots;

struct MyBasketParameters : MyBasketParametersProtocol {
    MyBasketParameters(MyBasketActions actions, const MyBasketViewOptions& viewOptions)
        : MyBasketParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
