/*
 * Subscribes to the core's footer model that it is given: to its state, its three prices and its
 * flag for adding ingredients.
 */
#include "TavloiOSSDK/ViewModels/Internal/RecipeDetailsFooterVM.h"

namespace tavlo {

RecipeDetailsFooterVM::RecipeDetailsFooterVM(std::shared_ptr<TavlocoreDynamicRecipeDetailFooterViewModel> footer)
    : instance(std::move(footer)) {
    // Reads the member, because `footer` has been moved from and is null by now.
    mirror<RecipeDetailsFooterVM>(instance->uiState, &RecipeDetailsFooterVM::receive);
    // The prices have sources of their own, so they can change without a new state.
    mirror(instance->priceOfProductsInBasket, price, 0.0);
    mirror(instance->priceProductsInBasketPerGuest, pricePerGuest, 0.0);
    mirror(instance->priceOfRemainingProducts, priceForRemainingProduct, 0.0);
    mirror(instance->isAddingRemainingIngredients, isAddingAllIngredients);
}

void RecipeDetailsFooterVM::receive(const auto& value) {
    state = value;
    ingredientStatus = fieldOf(value, &State::ingredientsStatus);
    priceStatus = fieldOf(value, &State::priceStatus);
}

} // namespace tavlo
