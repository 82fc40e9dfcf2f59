/*
 * Makes a core basket entry observable by holding it, not by deriving from it.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

class BasketEntryVM : public BridgeModel {
public:
    // Const, so the subscriptions made at construction and this pointer keep to the same object.
    const std::shared_ptr<TavlocoreBasketEntryViewModel> instance;
    Published<std::optional<TavlocoreBasketEntryContractState>> state{this};
    // Null whenever `state` is absent.
    Published<Ref<TavlocoreBasketEntry>> entry{this};
    Published<std::int64_t> productQuantity{this};

    explicit BasketEntryVM(std::shared_ptr<TavlocoreBasketEntryViewModel> model);

private:
    void receive(const auto& value);
};

} // namespace tavlo
