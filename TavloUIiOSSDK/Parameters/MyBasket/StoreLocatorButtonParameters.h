/*
 * Forwards the store locator button's view options and moved actions to the base, with the
 * constructor's arguments already in the order the base takes.
 */
#pragma once

#include "TavloiOSSDK/MyBasket/StoreLocatorButton.h"

namespace tavlo::ui {

using StoreLocatorButtonViewOptions = StoreLocatorButtonSlots;

struct StoreLocatorButtonParameters : StoreLocatorButtonParametersProtocol {
    StoreLocatorButtonParameters(const StoreLocatorButtonViewOptions& viewOptions, StoreLocatorButtonActions actions)
        : StoreLocatorButtonParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
