/*
 * Publishes the liked recipes as a list, or as empty when there are none, and follows the
 * session's likes to keep that list current.
 */
#include "tavlocore/ViewModels/FavoritePageViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreFavoritePageViewModel::TavlocoreFavoritePageViewModel()
    : ContractViewModel(kind) {
    follow(session().likes.changes());
    fetch();
}

void TavlocoreFavoritePageViewModel::publish() {
    uiState.update({successOrEmpty(recordsOf(*session().likes))});
}

void TavlocoreFavoritePageViewModel::publishFailure() {
    fail(&TavlocoreFavoritePageContractState::favoritesRecipes);
}

} // namespace tavlo
