/*
 * Follows whether a recipe is liked, keeping the last answer until the next success.
 */
#include "TavloiOSSDK/ViewModels/Internal/LikeButtonVM.h"

namespace tavlo {

LikeButtonVM::LikeButtonVM(const std::string& id)
    : instance(TavlocoreLikeButtonViewModelFactory().instantiateKey(id))
    , recipeId(id) {
    mirror(instance->uiState, state, &TavlocoreRecipeLikeContractState::isLiked, isLiked);
}

} // namespace tavlo
