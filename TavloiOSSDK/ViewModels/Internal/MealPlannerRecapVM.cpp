/*
 * Follows the core's recap of a meal plan.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerRecapVM.h"

namespace tavlo {

MealPlannerRecapVM::MealPlannerRecapVM() {
    mirror<MealPlannerRecapVM>(uiState, &MealPlannerRecapVM::receive);
}

void MealPlannerRecapVM::receive(const auto& value) {
    // Skips an absent state altogether, so `state` keeps its last value too.
    if (!value) return;
    state = value;
    numberOfMeals = value->numberOfMeals;
    totalPrice = value->totalPrice;
}

} // namespace tavlo
