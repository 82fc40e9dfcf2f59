/*
 * Drives one recipe card, found by id or as the first suggestion for some criteria. Both ways end
 * in show(), which stores the id and fetches; publish() then looks up the recipe and combines it
 * with what the basket says about it. The stored id also goes with the tracked events.
 */
#include "tavlocore/ViewModels/RecipeViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreRecipeViewModel::TavlocoreRecipeViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
}

void TavlocoreRecipeViewModel::setEventEvent(const TavlocoreRecipeContractEvent& event) {
    const auto fetch = [this](const TavlocoreRecipeContractEventFetchRecipeFromId& request) {
        if (accepts("FetchRecipeFromId", {request.recipeId})) show(request.recipeId);
    };
    const auto suggest = [this](const TavlocoreRecipeContractEventFetchRecipeFromCriteria& request) {
        if (!accepts("FetchRecipeFromCriteria")) return;
        const auto found = session().suggestions(request.criteria, 1);
        // show() runs even when nothing was suggested, so the previous card's id is not kept.
        show(found.empty() ? "" : found.front()->id);
    };
    const auto goToDetail = [this](TavlocoreRecipeContractEventGoToDetail) {
        if (accepts("GoToDetail")) runtime().track("recipe.show", {.recipe_id = recipeId_});
    };
    std::visit(platform::Overloaded{fetch, suggest, goToDetail}, event);
}

void TavlocoreRecipeViewModel::sendAnalyticsImpression() {
    if (accepts("sendAnalyticsImpression")) runtime().track("recipe.impression", {.recipe_id = recipeId_});
}

void TavlocoreRecipeViewModel::show(std::string recipeId) {
    recipeId_ = std::move(recipeId);
    fetch();
}

void TavlocoreRecipeViewModel::publish() {
    if (!recipeId_) return;
    const auto* recipe = findRecipe(*recipeId_);
    // The fresh state also clears the record and isInCart, so nothing of an earlier recipe
    // remains.
    if (!recipe) return uiState.update({.recipeState = TavlocoreBasicUiStateEmpty{}});

    const auto& basket = *session().basket;
    const bool isInCart = basket.contains(*recipe);
    // A recipe for 4 that is planned for 6 gives 6, then 4 once it leaves. As latest() belongs to
    // the card and not to one recipe, a card that has shown a count also gives one for the next
    // recipe.
    if (isInCart || guestsInBasket.latest()) guestsInBasket.update(isInCart ? basket.guests(*recipe) : recipe->guests);
    const auto record = recipe->record();
    uiState.update({.recipeState = successWith(record), .recipe = record, .isInCart = isInCart});
}

void TavlocoreRecipeViewModel::publishFailure() {
    fail(&TavlocoreRecipeContractState::recipeState);
}

} // namespace tavlo
