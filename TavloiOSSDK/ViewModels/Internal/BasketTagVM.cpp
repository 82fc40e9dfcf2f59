/*
 * Finds the recipes for a retailer's product by sending its id to the core.
 */
#include "TavloiOSSDK/ViewModels/Internal/BasketTagVM.h"

namespace tavlo {

BasketTagVM::BasketTagVM(std::string retailerProductId)
    : TavlocoreBasketTagViewModel(TavlocoreRouterOutletViewModel{}) {
    mirror(uiState, state, &TavlocoreBasketTagContractState::recipeList, recipes);
    // Sent last, so that the subscription is in place for the states it causes.
    setEventEvent(TavlocoreBasketTagContractEventSetRetailerProductId{std::move(retailerProductId)});
}

} // namespace tavlo
