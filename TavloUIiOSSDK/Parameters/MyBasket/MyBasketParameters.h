#pragma once

#include "TavloiOSSDK/MyBasket/MyBasket.h"

namespace tavlo::ui {

struct MyBasketViewOptions {
    TypeSafeBaseTitle title;
    TypeSafeMyBasketSwapper swapper;
    TypeSafeMyBasketFooter footer;
};

struct MyBasketParameters : MyBasketParametersProtocol {
    MyBasketParameters(MyBasketActions actions, const MyBasketViewOptions& viewOptions)
        : MyBasketParametersProtocol{
              .title = viewOptions.title,
              .swapper = viewOptions.swapper,
              .footer = viewOptions.footer,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
