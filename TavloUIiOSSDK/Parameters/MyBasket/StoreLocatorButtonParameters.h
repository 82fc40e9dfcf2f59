#pragma once

#include "TavloiOSSDK/MyBasket/StoreLocatorButton.h"

namespace tavlo::ui {

struct StoreLocatorButtonViewOptions {
    TypeSafeBaseButton callToAction;
};

struct StoreLocatorButtonParameters : StoreLocatorButtonParametersProtocol {
    StoreLocatorButtonParameters(const StoreLocatorButtonViewOptions& viewOptions, StoreLocatorButtonActions actions)
        : StoreLocatorButtonParametersProtocol{
              .callToAction = viewOptions.callToAction,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
