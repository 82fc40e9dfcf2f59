/*
 * Shows one recipe's share of the basket and lets the host remove a recipe from it. A removal
 * marks the state as reloading, changes the basket and then has the state published afresh.
 */
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreBasketPreviewViewModel::TavlocoreBasketPreviewViewModel(std::string recipeId)
    : ContractViewModel(kind)
    , recipeId_(std::move(recipeId)) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreBasketPreviewViewModel::setEventEvent(const TavlocoreBasketPreviewContractEvent& event) {
    const auto& recipeId = std::get<TavlocoreBasketPreviewContractEventRemoveRecipe>(event).recipeId;
    const auto* recipe = findRecipe(recipeId);
    // `accepts` comes first, so a request for an unknown or absent recipe is still recorded.
    if (!accepts("RemoveRecipe", {recipeId}) || !recipe || !session().basket->contains(*recipe)) return;
    // No later step clears this by hand: `publish` builds a new state, in which the flag is false
    // by default.
    announce(&TavlocoreBasketPreviewContractState::isReloading, true);
    if (refuses()) return;
    session().basket.change([recipe](Basket& basket) { basket.remove(*recipe); });
    // Asked for explicitly, because the basket's listener does nothing once the model is disposed.
    refresh();
    runtime().track("recipe.remove", {.recipe_id = recipe->id});
}

void TavlocoreBasketPreviewViewModel::publish() {
    const auto* recipe = findRecipe(recipeId_);
    if (!recipe || !session().basket->contains(*recipe)) return uiState.update({TavlocoreBasicUiStateEmpty{}});
    const auto meal = session().basket->meal(*recipe);
    uiState.update({
        .recipeInfo = successWith(TavlocoreBasketPreviewInfo{meal->count(LineStatus::added)}),
        .recipeGuest = meal->guests,
        .recipePrice = euros(meal->price),
    });
}

void TavlocoreBasketPreviewViewModel::publishFailure() {
    fail(&TavlocoreBasketPreviewContractState::recipeInfo);
}

} // namespace tavlo
