/*
 * Makes the core's favorites page observable.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/FavoritePageViewModel.h"

namespace tavlo {

class FavoritesVM : public TavlocoreFavoritePageViewModel, public BridgeModel {
public:
    // Not published: the write to `state` just before it notifies the observers.
    List<TavlocoreRecipe> favorites;
    Published<std::optional<TavlocoreFavoritePageContractState>> state{this};

    FavoritesVM();
};

} // namespace tavlo
