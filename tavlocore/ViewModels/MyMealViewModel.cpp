/*
 * Publishes the records of the recipes in the basket, or the empty state without any, and follows
 * the basket to keep them current.
 */
#include "tavlocore/ViewModels/MyMealViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreMyMealViewModel::TavlocoreMyMealViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreMyMealViewModel::publish() {
    uiState.update({successOrEmpty(recordsOf(session().basket->recipes()))});
}

void TavlocoreMyMealViewModel::publishFailure() {
    fail(&TavlocoreMyMealContractState::recipes);
}

} // namespace tavlo
