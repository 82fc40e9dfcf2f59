/*
 * Publishes the catalogue's store name, once at the start and again when the catalogue changes,
 * without waiting for a request.
 */
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreStoreLocatorButtonViewModel::TavlocoreStoreLocatorButtonViewModel()
    : TavlocoreViewModel(kind) {
    follow(session().catalogueChanges());
    fetch();
}

void TavlocoreStoreLocatorButtonViewModel::publish() {
    state.update({session().catalogue().storeName});
}

} // namespace tavlo
