/*
 * Spreads the core's recipe details over observable fields, with a subscription for each stream.
 */
#include "TavloiOSSDK/ViewModels/Internal/DynamicRecipeDetailsVM.h"

namespace tavlo {

DynamicRecipeDetailsVM::DynamicRecipeDetailsVM(
    platform::Action onContinueShopping, std::function<void(const std::string&)> onChangeProduct)
    : TavlocoreDynamicRecipeDetailViewModel(std::move(onContinueShopping), std::move(onChangeProduct)) {
    mirror<DynamicRecipeDetailsVM>(uiState, &DynamicRecipeDetailsVM::receive);
    mirror(canBeAddedProduct, canBeAddedProducts);
    mirror(oftenDeletedProduct, oftenDeletedProducts);
    mirror(unavailableProduct, unavailableProducts);
    // An absent count reads as 4, the same as the field's starting value.
    mirror(recipeGuests, guest, 4);
}

void DynamicRecipeDetailsVM::receive(const auto& value) {
    state = value;
    if (const auto* success = value ? asSuccess(value->recipe) : nullptr) {
        // A success without data keeps the last recipe, and the ingredients are then worked out
        // from that one again.
        if (success->data) recipe = success->data;
        ingredients = ingredientsOf(recipe.get());
        // Each success makes a new footer model, so a view must not hold on to an earlier one.
        footer = std::make_shared<RecipeDetailsFooterVM>(dynamicRecipeDetailFooterViewModel);
        objectWillChange();
    }
}

} // namespace tavlo
