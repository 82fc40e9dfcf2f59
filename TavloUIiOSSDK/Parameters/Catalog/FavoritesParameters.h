#pragma once

#include "TavloiOSSDK/Catalog/Favorites.h"

namespace tavlo::ui {

struct FavoritesViewOptions {
    TypeSafeBaseTitle title;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct FavoritesParameters : FavoritesParametersProtocol {
    FavoritesParameters(FavoritesActions actions, const FavoritesViewOptions& viewOptions)
        : FavoritesParametersProtocol{
              .title = viewOptions.title,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
