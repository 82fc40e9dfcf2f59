/*
 * Publishes how many recipes the basket holds and its total in euros, once at the start and again
 * as the basket changes.
 */
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

TavlocoreMealPlannerRecapViewModel::TavlocoreMealPlannerRecapViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreMealPlannerRecapViewModel::publish() {
    const auto& basket = *session().basket;
    uiState.update({saturated(basket.recipes().size()), euros(basket.total())});
}

} // namespace tavlo
