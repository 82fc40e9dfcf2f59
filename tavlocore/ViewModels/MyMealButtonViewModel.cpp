/*
 * Publishes the number of recipes in the basket, and follows the basket's changes to keep it
 * current.
 */
#include "tavlocore/ViewModels/MyMealButtonViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

TavlocoreMyMealButtonViewModel::TavlocoreMyMealButtonViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreMyMealButtonViewModel::publish() {
    const auto count = saturated(session().basket->recipes().size());
    // A count of 0 is passed as null, which gives the empty state.
    uiState.update({successOrEmpty(count > 0 ? makeRef(count) : nullptr)});
}

void TavlocoreMyMealButtonViewModel::publishFailure() {
    fail(&TavlocoreMyMealButtonContractState::recipeCount);
}

} // namespace tavlo
