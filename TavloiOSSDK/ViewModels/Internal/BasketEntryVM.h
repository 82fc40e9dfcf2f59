#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

class BasketEntryVM : public BridgeModel {
public:
    const std::shared_ptr<TavlocoreBasketEntryViewModel> instance;
    Published<std::optional<TavlocoreBasketEntryContractState>> state{this};
    Published<Ref<TavlocoreBasketEntry>> entry{this};
    Published<std::int64_t> productQuantity{this};

    explicit BasketEntryVM(std::shared_ptr<TavlocoreBasketEntryViewModel> model)
        : instance(std::move(model)) {
        mirror(instance->uiState, [this](const auto& value) {
            state = value;
            entry = value ? value->basketEntry : nullptr;
        });
        mirror(instance->productQtySubject, productQuantity, 1);
    }
};

} // namespace tavlo
