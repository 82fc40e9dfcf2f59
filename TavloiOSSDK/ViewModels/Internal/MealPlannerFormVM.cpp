/*
 * Follows the core's meal planner form and gathers its numbers into one set of criteria.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerFormVM.h"

namespace tavlo {

MealPlannerFormVM::MealPlannerFormVM() {
    mirror<MealPlannerFormVM>(uiState, &MealPlannerFormVM::receive);
}

void MealPlannerFormVM::receive(const auto& value) {
    state = value;
    // An absent state clears `state` but leaves the criteria alone.
    if (!value) return;
    if (value->uiState == TavlocoreComponentUiState::error) errorAppeared = true;
    // Assigned as a whole, so observers see no mix of old and new criteria.
    mealPlannerCriteria = MealPlannerCriteria{
        .availableBudget = static_cast<double>(value->budget),
        .numberOfGuests = value->numberOfGuests,
        .numberOfMeals = value->numberOfMeals,
        .maxRecipesForBudget = value->recipeMaxCount,
    };
}

} // namespace tavlo
