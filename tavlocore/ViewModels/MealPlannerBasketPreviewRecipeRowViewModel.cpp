/*
 * Shows one planned recipe's price and its found and removed products, and can take the recipe out
 * of both basket and plan. `publishProducts` derives all three flows from the basket, while
 * `replacement` supplies the action that brings a removed product back.
 */
#include "tavlocore/ViewModels/MealPlannerBasketPreviewRecipeRowViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

#include <algorithm>

namespace tavlo {

// The base copies the id before the member takes it over; bases are initialised first, so moving
// it there would leave `id` without it.
TavlocoreMealPlannerBasketPreviewRecipeRowViewModel::TavlocoreMealPlannerBasketPreviewRecipeRowViewModel(
    std::string plannedRecipeId)
    : TavlocoreRecipeProductsViewModel(kind, plannedRecipeId)
    , id(std::move(plannedRecipeId)) {
    fetch();
}

void TavlocoreMealPlannerBasketPreviewRecipeRowViewModel::deleteRecipe() {
    const auto* recipe = findRecipe(id);
    if (!accepts("deleteRecipe") || !recipe) return;
    // Starts from the latest row, so the price and the count stay visible while the recipe is
    // being deleted.
    auto state = recipeRowState.latest().value_or(TavlocoreRecipeRowState{});
    state.recipeDeleting = true;
    recipeRowState.update(state);
    if (refuses()) return;
    // The preview may release this model from here on.
    session().basket.change([recipe](Basket& basket) { basket.remove(*recipe); });
    // Slots are emptied, not removed: A, B, A without A becomes null, B, null.
    session().plan.change([recipe](Plan& plan) { std::ranges::replace(plan.slots, recipe, nullptr); });
    runtime().track("recipe.remove", {.recipe_id = recipe->id});
}

void TavlocoreMealPlannerBasketPreviewRecipeRowViewModel::publishProducts() {
    if (const auto* recipe = findRecipe(id)) {
        const auto meal = session().basket->meal(*recipe);
        // A fresh state, so `recipeDeleting` returns to false as well.
        recipeRowState.update(
            {.recipePrice = euros(meal->price), .allFoundProductCount = meal->count(LineStatus::added)});
    }
    foundProduct.update(entriesWith({LineStatus::added}));
    deletedProduct.update(entriesWith({LineStatus::ignored, LineStatus::deleted}));
}

std::function<void(const std::string&)> TavlocoreMealPlannerBasketPreviewRecipeRowViewModel::replacement() const {
    return [](const std::string& ingredientId) {
        const auto* line = findLine(ingredientId);
        // The status is read when the event comes, not when the entry was made, so a product added
        // in the meantime is left alone.
        if (!line || !isSetAside(session().basket->choice(*line).status)) return;
        session().basket.change([line](Basket& basket) { basket.add(*line); });
    };
}

} // namespace tavlo
