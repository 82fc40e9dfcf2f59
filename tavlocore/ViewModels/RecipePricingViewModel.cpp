/*
 * Publishes the price of one recipe for a number of guests. The two setters store the recipe and
 * either a fixed count or none, then fetch; publish() looks the recipe up again and settles the
 * count each time, so a price without a fixed count follows the basket.
 */
#include "tavlocore/ViewModels/RecipePricingViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreRecipePricingViewModel::TavlocoreRecipePricingViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
}

void TavlocoreRecipePricingViewModel::setRecipeRecipeId(const std::string& recipeId, std::int32_t guestNumber) {
    if (!accepts("setRecipeRecipeId", {recipeId, guestNumber})) return;
    if (!isGuestCount(guestNumber)) {
        // A price already shown stays; without one, there is nothing to wait for.
        if (!recipeId_) uiState.update({.price = TavlocoreBasicUiStateEmpty{}});
        return;
    }
    recipeId_ = recipeId;
    guests_ = guestNumber;
    fetch();
}

void TavlocoreRecipePricingViewModel::setRecipeForMealPlannerRecipeId(const std::string& recipeId) {
    if (!accepts("setRecipeForMealPlannerRecipeId", {recipeId})) return;
    recipeId_ = recipeId;
    // A count left from setRecipeRecipeId() would otherwise win over the planned one in publish().
    guests_.reset();
    fetch();
}

void TavlocoreRecipePricingViewModel::publish() {
    if (!recipeId_) return;
    const auto* recipe = findRecipe(*recipeId_);
    if (!recipe) return uiState.update({.price = TavlocoreBasicUiStateEmpty{}});
    const auto* meal = session().basket->findMeal(*recipe);
    // The fixed count comes first, then the planned meal's, then the opening count: with 4 fixed
    // and 2 planned, the price is for 4.
    const auto guests = guests_.value_or(meal ? meal->guests : session().openingGuests(*recipe));
    uiState.update({.price = successWith(recipe->pricingFor(guests))});
}

void TavlocoreRecipePricingViewModel::publishFailure() {
    fail(&TavlocorePricingContractState::price);
}

} // namespace tavlo
