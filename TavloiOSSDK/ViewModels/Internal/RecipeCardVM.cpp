/*
 * Feeds a recipe card from two sources in the core: the recipe's state and the number of guests in
 * the basket.
 */
#include "TavloiOSSDK/ViewModels/Internal/RecipeCardVM.h"

namespace tavlo {

RecipeCardVM::RecipeCardVM() {
    mirror<RecipeCardVM>(uiState, &RecipeCardVM::receive);
    mirror(guestsInBasket, numberOfGuests, 4);
}

void RecipeCardVM::receive(const auto& value) {
    state = value;
    isInCart = value && value->isInCart;
    // A null recipe is allowed here and gives an absent list.
    ingredients = ingredientsOf(value ? value->recipe : nullptr);
    if (const auto* success = value ? asSuccess(value->recipeState) : nullptr) {
        // A success without data keeps the recipe shown before, but still announces a change.
        if (success->data) recipe = success->data;
        objectWillChange();
    }
}

} // namespace tavlo
