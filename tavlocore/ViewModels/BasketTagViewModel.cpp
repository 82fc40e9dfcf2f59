/*
 * Lists the recipes that share one product of the basket. Nothing is fetched until an event names
 * the product; after that, changes of the basket renew the list.
 */
#include "tavlocore/ViewModels/BasketTagViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreBasketTagViewModel::TavlocoreBasketTagViewModel(TavlocoreRouterOutletViewModel /*vmRouter*/)
    : ContractViewModel(kind) {
    follow(session().basket.changes());
}

void TavlocoreBasketTagViewModel::setEventEvent(const TavlocoreBasketTagContractEvent& event) {
    const auto& productId = std::get<TavlocoreBasketTagContractEventSetRetailerProductId>(event).productId;
    if (!accepts("SetRetailerProductId", {productId})) return;
    // Set before the fetch, whose answer may come at once and reads it.
    productId_ = productId;
    fetch();
}

void TavlocoreBasketTagViewModel::publish() {
    // The basket may change before a product is named.
    if (!productId_) return;
    const auto* entry = session().basket->findEntry(*productId_);
    uiState.update({successOrEmpty(recordsOf(entry ? entry->recipes() : Recipes()))});
}

void TavlocoreBasketTagViewModel::publishFailure() {
    fail(&TavlocoreBasketTagContractState::recipeList);
}

} // namespace tavlo
