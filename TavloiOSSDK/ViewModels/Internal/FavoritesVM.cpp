/*
 * Mirrors the favorites page's state and its last loaded recipes.
 */
#include "TavloiOSSDK/ViewModels/Internal/FavoritesVM.h"

namespace tavlo {

FavoritesVM::FavoritesVM() {
    mirror(uiState, state, &TavlocoreFavoritePageContractState::favoritesRecipes, favorites);
}

} // namespace tavlo
