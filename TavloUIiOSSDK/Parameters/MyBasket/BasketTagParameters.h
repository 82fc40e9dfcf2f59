#pragma once

#include "TavloiOSSDK/MyBasket/BasketTag.h"

namespace tavlo::ui {

struct BasketTagViewOptions {
    TypeSafeBaseTitle title;
};

struct BasketTagParameters : BasketTagParametersProtocol {
    BasketTagParameters(BasketTagActions actions, const BasketTagViewOptions& viewOptions)
        : BasketTagParametersProtocol{
              .title = viewOptions.title,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
