#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace tavlo {

class MyBasketVM : public TavlocoreMyBasketViewModel, public BridgeModel {
public:
    Published<TavlocoreComponentUiState> myBasketStatus{this, TavlocoreComponentUiState::idle};
    Published<std::optional<TavlocoreMyBasketContractState>> state{this};
    Published<std::int64_t> productCount{this};
    Published<double> totalPrice{this};
    Published<std::int64_t> recipeCount{this};

    MyBasketVM() {
        mirror(uiState, [this](const auto& value) {
            state = value;
            const auto basket = value.value_or(TavlocoreMyBasketContractState{.basketStatus = std::nullopt});
            recipeCount = basket.recipeCount;
            totalPrice = basket.totalPrice;
            productCount = basket.productCount;
            myBasketStatus = basket.basketStatus.value_or(TavlocoreComponentUiState::idle);
        });
    }
};

} // namespace tavlo
