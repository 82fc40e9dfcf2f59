/*
 * Declares the model of a recipe's price, which publishes the core's state and the pricing in it.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/RecipePricingViewModel.h"

namespace tavlo {

class PriceVM : public TavlocoreRecipePricingViewModel, public BridgeModel {
public:
    // Can be older than `state`, as only a success replaces it.
    Published<Ref<TavlocoreRecipePricing>> pricing{this};
    Published<std::optional<TavlocorePricingContractState>> state{this};

    PriceVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
