/*
 * Declares the model of the shopper's products, which publishes the core's state and the entries
 * taken from it.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"

namespace tavlo {

class MyProductsVM : public TavlocoreMyProductsViewModel, public BridgeModel {
public:
    Published<TavlocoreEntries> entries{this};
    Published<std::optional<TavlocoreMyProductsContractState>> state{this};

    // The callback is moved on to the core's base class; this class keeps no copy.
    explicit MyProductsVM(OpenItemSelector onOpenItemSelector);
};

} // namespace tavlo
