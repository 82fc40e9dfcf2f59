/*
 * Declares the basket model, which publishes the core's basket state both as a whole and as single
 * values.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace tavlo {

class MyBasketVM : public TavlocoreMyBasketViewModel, public BridgeModel {
public:
    // Idle until the first state comes, and again whenever a state is absent or carries no status.
    Published<TavlocoreComponentUiState> myBasketStatus{this, TavlocoreComponentUiState::idle};
    Published<std::optional<TavlocoreMyBasketContractState>> state{this};
    Published<std::int64_t> productCount{this};
    Published<double> totalPrice{this};
    Published<std::int64_t> recipeCount{this};

    MyBasketVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
