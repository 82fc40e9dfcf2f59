/*
 * Follows one recipe row of the basket preview through the separate streams of its core model.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewRecipeRowVM.h"

namespace tavlo {

MealPlannerBasketPreviewRecipeRowVM::MealPlannerBasketPreviewRecipeRowVM(std::shared_ptr<Row> row)
    : instance(std::move(row)) {
    mirror<MealPlannerBasketPreviewRecipeRowVM>(instance->uiState, &MealPlannerBasketPreviewRecipeRowVM::receive);
    mirror(instance->recipeRowState, recipeRowStateS);
    // With no fallback given, an absent value resets this field, and the lists below, to an empty
    // default.
    mirror(instance->foundProduct, foundProducts);
    mirror(instance->deletedProduct, deletedProducts);
    mirror(instance->oftenDeletedProduct, oftenDeletedProducts);
    mirror(instance->unavailableProduct, unavailableProducts);
    mirror(instance->recipeGuests, guests, 4);
    mirror(instance->guestIsUpdating, guestCountUpdating);
}

void MealPlannerBasketPreviewRecipeRowVM::receive(const auto& value) {
    state = value;
    // A success without data clears the recipe, unlike in `DynamicRecipeDetailsVM`; any other
    // state keeps it.
    if (value && asSuccess(value->recipe)) recipe = successData(value->recipe);
}

} // namespace tavlo
