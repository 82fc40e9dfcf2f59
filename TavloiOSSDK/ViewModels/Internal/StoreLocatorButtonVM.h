/*
 * Declares the model of the store button, with the core's state and the name of the current store.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

namespace tavlo {

class StoreLocatorButtonVM : public TavlocoreStoreLocatorButtonViewModel, public BridgeModel {
public:
    // Named apart from the inherited `state`, which is the source that it mirrors.
    Published<std::optional<TavlocoreStoreLocatorButtonState>> componentState{this};
    Published<std::optional<std::string>> currentPOSName{this};

    StoreLocatorButtonVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
