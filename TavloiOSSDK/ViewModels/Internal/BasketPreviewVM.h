/*
 * Derives from both the core's view model and `BridgeModel`, so it subscribes to its own stream.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"

namespace tavlo {

class BasketPreviewVM : public TavlocoreBasketPreviewViewModel, public BridgeModel {
public:
    // May be older than `state`, as only a success replaces it.
    Published<Ref<TavlocoreBasketPreviewInfo>> basketPreviewInfo{this};
    Published<std::optional<TavlocoreBasketPreviewContractState>> state{this};
    Published<bool> isReloading{this};

    explicit BasketPreviewVM(std::string recipeId);

private:
    void receive(const auto& value);
};

} // namespace tavlo
