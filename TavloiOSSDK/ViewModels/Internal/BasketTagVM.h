/*
 * Makes the core's basket tag state observable, with its recipes apart.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/BasketTagViewModel.h"

namespace tavlo {

class BasketTagVM : public TavlocoreBasketTagViewModel, public BridgeModel {
public:
    // Keeps the last loaded list while `state` is anything but a success.
    Published<List<TavlocoreRecipe>> recipes{this};
    Published<std::optional<TavlocoreBasketTagContractState>> state{this};

    explicit BasketTagVM(std::string retailerProductId);
};

} // namespace tavlo
