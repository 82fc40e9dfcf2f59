/*
 * Connects the core's carousel state and its suggestions to the published fields.
 */
#include "TavloiOSSDK/ViewModels/Internal/RecipeCarouselVM.h"

namespace tavlo {

RecipeCarouselVM::RecipeCarouselVM() {
    mirror(uiState, state, &TavlocoreRecipeCarouselContractState::suggestions, suggestions);
}

} // namespace tavlo
