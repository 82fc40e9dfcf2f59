/*
 * Keeps the prices, the count of proposed products and the button of one recipe's footer in step
 * with the basket. `open` sets the recipe, `publish` works the figures out from the recipe's meal
 * in the basket, and a tap either adds what is still proposed or runs the callback. The last state
 * is kept with the recipe id and the basket stamp it came from, so an unchanged basket needs no
 * second calculation.
 */
#include "tavlocore/ViewModels/DynamicRecipeDetailFooterViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreDynamicRecipeDetailFooterViewModel::TavlocoreDynamicRecipeDetailFooterViewModel(
    platform::Action continueShopping)
    : ContractViewModel(kind, Follows::always)
    , continueShopping_(std::move(continueShopping)) {
    follow(session().basket.changes());
}

void TavlocoreDynamicRecipeDetailFooterViewModel::setEventEvent(
    const TavlocoreDynamicRecipeDetailFooterContractEvent& /*event*/) {
    if (!accepts("OnTapContinueShopping")) return;
    const auto* recipe = findRecipe(recipeId_);
    if (recipe && session().basket->meal(*recipe)->count(LineStatus::proposed) > 0) {
        // Set before the basket changes, because `publish` is what clears it again.
        isAddingRemainingIngredients.update(true);
        if (refuses()) return;
        session().basket.change([recipe](Basket& basket) { basket.addProposed(*recipe); });
        runtime().track("recipe.add", {.recipe_id = recipe->id});
    } else if (const auto leave = continueShopping_) {
        // Called through a copy, which lives on should the callback release this model.
        leave();
    }
}

void TavlocoreDynamicRecipeDetailFooterViewModel::open(const std::string& recipeId) {
    // `publish` looks the recipe up by this id, so it is set before the fetch.
    recipeId_ = recipeId;
    fetch();
}

void TavlocoreDynamicRecipeDetailFooterViewModel::publish() {
    const auto* recipe = findRecipe(recipeId_);
    if (!recipe) return;
    // The prices follow from the recipe and the basket alone, so they stand while neither has changed.
    const auto basketStamp = session().basket.stamp();
    if (lastAnswer_ && lastAnswer_->recipeId == recipeId_ && lastAnswer_->basketStamp == basketStamp) {
        isAddingRemainingIngredients.update(false);
        return uiState.update(lastAnswer_->state);
    }
    using enum TavlocoreIngredientStatusTypes;
    const auto meal = session().basket->meal(*recipe);
    const auto remaining = meal->count(LineStatus::proposed);
    priceOfProductsInBasket.update(euros(meal->price));
    priceProductsInBasketPerGuest.update(euros(meal->price) / meal->guests);
    priceOfRemainingProducts.update(euros(meal->priceOfProposed()));
    isAddingRemainingIngredients.update(false);
    // With 3 products proposed the status is `remainingToAdd` with 3; with none it is
    // `noMoreToAdd` with 0.
    lastAnswer_ = {
        .recipeId = recipeId_,
        .basketStamp = basketStamp,
        .state =
            {
                .guests = meal->guests,
                .priceStatus = TavlocoreComponentUiState::success,
                .ingredientsStatus = {remaining > 0 ? remainingToAdd : noMoreToAdd, remaining},
            },
    };
    uiState.update(lastAnswer_->state);
}

void TavlocoreDynamicRecipeDetailFooterViewModel::publishFailure() {
    announce(&TavlocoreDynamicRecipeDetailFooterContractState::priceStatus, TavlocoreComponentUiState::error);
}

} // namespace tavlo
