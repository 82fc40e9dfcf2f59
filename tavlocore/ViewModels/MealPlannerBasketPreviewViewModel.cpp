/*
 * Lists those recipes of the plan that the basket holds as planned meals, beside the total and
 * product count of the whole basket. A change of the basket raises the processing flag before it
 * asks for a refresh, and both ways of publishing lower it again. A change of the plan is followed
 * without raising the flag.
 */
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"

#include "tavlocore/Internal/KeptModel.h"
#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

TavlocoreMealPlannerBasketPreviewViewModel::TavlocoreMealPlannerBasketPreviewViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes(), [this] {
        isProcessing.update(true);
        refresh();
    });
    follow(session().plan.changes());
    fetch();
}

void TavlocoreMealPlannerBasketPreviewViewModel::publish() {
    const auto& basket = *session().basket;
    const auto previous = recipesDetailsVM.latest().value_or(TavlocoreRecipeRows());
    TavlocoreRecipeRows rows;
    for (const auto* recipe : session().plan->slots) {
        // An emptied slot is null, and a recipe can be in the basket without being planned;
        // neither gets a row.
        const auto* meal = recipe ? basket.findMeal(*recipe) : nullptr;
        if (meal && meal->isPlanned) rows.push_back(keptOrNew(previous, recipe->id));
    }
    const auto status = rows.empty() ? TavlocoreComponentUiState::empty : TavlocoreComponentUiState::success;
    recipesDetailsVM.update(std::move(rows));
    totalPrice.update(euros(basket.total()));
    productCount.update(saturated(basket.entries().size()));
    isProcessing.update(false);
    uiState.update({status});
}

void TavlocoreMealPlannerBasketPreviewViewModel::publishFailure() {
    isProcessing.update(false);
    announce(&TavlocoreMealPlannerBasketPreviewContractState::status, TavlocoreComponentUiState::error);
}

} // namespace tavlo
