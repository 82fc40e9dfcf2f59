/*
 * Publishes a model for each entry of the basket, matched by product id with those of the list
 * shown before.
 */
#include "tavlocore/ViewModels/MyProductsViewModel.h"

#include "tavlocore/Internal/KeptModel.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreMyProductsViewModel::TavlocoreMyProductsViewModel(OpenItemSelector onOpenItemSelector)
    : ContractViewModel(kind)
    , openItemSelector(std::move(onOpenItemSelector)) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreMyProductsViewModel::publish() {
    // Without a list in the current state there are no models to keep.
    const auto shown = successData(currentState().entries);
    const auto previous = shown ? *shown : TavlocoreEntries();
    TavlocoreEntries entries;
    for (const auto& entry : session().basket->entries()) {
        // Captures copies of the selector and the id, so the callback depends on neither this
        // model nor the entry.
        entries.push_back(keptOrNew(previous, entry.product->id, [open = openItemSelector, id = entry.product->id] {
            if (open) open(id);
        }));
    }
    uiState.update({successOrEmpty(std::move(entries))});
}

void TavlocoreMyProductsViewModel::publishFailure() {
    fail(&TavlocoreMyProductsContractState::entries);
}

} // namespace tavlo
