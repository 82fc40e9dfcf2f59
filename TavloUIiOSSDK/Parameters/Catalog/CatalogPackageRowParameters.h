#pragma once

#include "TavloiOSSDK/Catalog/CatalogPackageRow.h"

namespace tavlo::ui {

struct CatalogPackageRowViewOptions {
    TypeSafeCatalogPackageCTA callToAction;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct CatalogPackageRowParameters : CatalogPackageRowParametersProtocol {
    CatalogPackageRowParameters(CatalogPackageRowActions actions, const CatalogPackageRowViewOptions& viewOptions)
        : CatalogPackageRowParametersProtocol{
              .callToAction = viewOptions.callToAction,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
