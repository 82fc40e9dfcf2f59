/*
 * Follows the core's meal plan.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerMealsVM.h"

namespace tavlo {

MealPlannerMealsVM::MealPlannerMealsVM() {
    mirror<MealPlannerMealsVM>(uiState, &MealPlannerMealsVM::receive);
}

void MealPlannerMealsVM::receive(const auto& value) {
    state = value;
    // Any other state keeps both fields, so the price still belongs to the meals on show.
    if (const auto plan = value ? successData(value->meals) : nullptr) {
        meals = *plan;
        totalPrice = value->totalPrice;
    }
}

} // namespace tavlo
