#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListConfiguration.h"

namespace tavlo::ui {

struct CatalogRecipesListViewOptions {
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    TypeSafeBaseTitle title;
    TypeSafeCatalogRecipesListNoResults noResults;
    TypeSafeLoading loading;
};

struct CatalogRecipesListParameters : CatalogRecipesListParametersProtocol {
    CatalogRecipesListParameters(CatalogRecipesListActions actions, const CatalogRecipesListViewOptions& viewOptions)
        : CatalogRecipesListParametersProtocol{
              .title = viewOptions.title,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .noResults = viewOptions.noResults,
              .loading = viewOptions.loading,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
