#include "tavlocore/ViewModels/FavoritePageViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreFavoritePageViewModel::TavlocoreFavoritePageViewModel()
    : ContractViewModel(kind) {
    follow(session().likes.changes());
    refresh();
}

void TavlocoreFavoritePageViewModel::publish() {
    uiState.update({successOrEmpty(recordsOf(*session().likes))});
}

} // namespace tavlo
