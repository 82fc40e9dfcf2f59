/*
 * Turns the events of a basket entry into changes of the session's basket, and shows the result in
 * two streams, one for the state and one for the quantity. A change first announces `locked`,
 * which a later `publish` replaces. Subclasses supply their own id lookup, add and replace actions
 * and `publish`, while event handling and locking stay here.
 */
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreBasketEntryViewModel::TavlocoreBasketEntryViewModel(std::string entryId, platform::Action onReplace)
    : TavlocoreBasketEntryViewModel(kind, std::move(entryId), std::move(onReplace)) {
    follow(session().basket.changes());
    fetch();
}

// Leaves following and fetching to the subclass's constructor, since a virtual call made from here
// would not yet reach the subclass's `publish`.
TavlocoreBasketEntryViewModel::TavlocoreBasketEntryViewModel(
    std::string_view modelKind, std::string entryId, platform::Action onReplace)
    : ContractViewModel(modelKind, Follows::always)
    , id(std::move(entryId))
    , onReplace_(std::move(onReplace)) {}

bool TavlocoreBasketEntryViewModel::isSponsored() const {
    const auto entry = currentState().basketEntry;
    const auto item = entry ? entry->selectedItem : nullptr;
    // A record, item or attributes that are missing count as not sponsored.
    return item && item->attributes && item->attributes->isSponsored;
}

void TavlocoreBasketEntryViewModel::setEventEvent(const TavlocoreBasketEntryContractEvent& event) {
    const auto update = [this](TavlocoreBasketEntryContractEventUpdateBasketEntryQty request) {
        if (!accepts("UpdateBasketEntryQty", {request.quantity})) return;
        // Held as a local copy, because the change may release the model and the lookup after it
        // still needs the id.
        const auto productId = entryId();
        const auto* entry = session().basket->findEntry(productId);
        // These cases return before anything is locked. With 2 packs in the basket, requests for 2
        // or -1 end here, while 0 goes on to the basket.
        if (!entry || request.quantity < 0 || request.quantity == entry->quantity) return;
        // Stays false both when the core refuses, as the lambda then never runs, and when the
        // basket itself declines. If 5 was asked for and the entry still holds 2, then 2 is sent
        // back.
        bool isTaken = false;
        change([&](Basket& basket) { isTaken = basket.setQuantity(productId, request.quantity); });
        // The counter shows the quantity that it asked for, so a refusal has to be said.
        if (const auto* kept = session().basket->findEntry(productId); !isTaken && kept)
            productQtySubject.send(kept->quantity);
    };
    const auto replace = [this](TavlocoreBasketEntryContractEventReplaceBasketEntry) {
        // A copy, since the host may answer by closing the page that owns this model.
        if (const auto action = replacement(); accepts("ReplaceBasketEntry") && action) action();
    };
    const auto addEntry = [this](TavlocoreBasketEntryContractEventAddBasketEntry) {
        if (accepts("AddBasketEntry")) add();
    };
    std::visit(platform::Overloaded{update, replace, addEntry}, event);
}

void TavlocoreBasketEntryViewModel::change(const std::function<void(Basket&)>& apply) {
    announce(&TavlocoreBasketEntryContractState::status, TavlocoreComponentUiState::locked);
    // The change comes last, since the model may not be there any more once it has run.
    if (!refuses()) session().basket.change(apply);
}

void TavlocoreBasketEntryViewModel::show(TavlocoreBasketEntry entry, std::int32_t quantity) {
    const auto shown = currentState().basketEntry;
    productQtySubject.update(quantity);
    // An equal record keeps its old `Ref`. The state compares the reference rather than the record
    // behind it, so a new one would make an unchanged entry look changed.
    uiState.update({TavlocoreComponentUiState::success, shown && *shown == entry ? shown : makeRef(std::move(entry))});
}

void TavlocoreBasketEntryViewModel::publish() {
    const auto* entry = session().basket->findEntry(id);
    if (!entry) return uiState.update({.status = TavlocoreComponentUiState::empty});
    show(entryRecord(*entry->product, entry->quantity, entry->recipes()), entry->quantity);
}

} // namespace tavlo
