/*
 * Copies the core's button state into the model and derives the number of meals from it.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealsInBasketButtonVM.h"

namespace tavlo {

MealsInBasketButtonVM::MealsInBasketButtonVM() {
    mirror<MealsInBasketButtonVM>(uiState, &MealsInBasketButtonVM::receive);
}

void MealsInBasketButtonVM::receive(const auto& value) {
    // An absent state leaves the last state and count in place.
    if (!value) return;
    state = value;
    // A success without data counts as 0; anything but a success keeps the old count.
    if (const auto* success = asSuccess(value->recipeCount)) mealsCount = success->data ? *success->data : 0;
}

} // namespace tavlo
