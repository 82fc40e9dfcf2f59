/*
 * Hands the favourites' slots and actions to the base, and adds no fields or behaviour of its own.
 */
#pragma once

#include "TavloiOSSDK/Catalog/Favorites.h"

namespace tavlo::ui {

using FavoritesViewOptions = FavoritesSlots;

struct FavoritesParameters : FavoritesParametersProtocol {
    FavoritesParameters(FavoritesActions actions, const FavoritesViewOptions& viewOptions)
        : FavoritesParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
