/*
 * Follows the core's recipes page, where only a success with data replaces `recipes`.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerReplaceRecipeViewModel.h"

namespace tavlo {

MealPlannerReplaceRecipeViewModel::MealPlannerReplaceRecipeViewModel() {
    mirror(uiState, state, &TavlocoreRecipesPageContractState::recipes, recipes);
}

} // namespace tavlo
