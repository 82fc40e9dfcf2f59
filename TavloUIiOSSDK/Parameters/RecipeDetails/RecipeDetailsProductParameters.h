#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"

namespace tavlo::ui {

struct RecipeDetailsProductViewOptions {
    TypeSafeRecipeDetailsIgnoredProduct ignoredProduct;
    TypeSafeRecipeDetailsUnaddedProduct unaddedProduct;
    TypeSafeRecipeDetailsAddedProduct addedProduct;
    TypeSafeLoading loadingProduct;
};

struct RecipeDetailsProductParameters : RecipeDetailsProductProtocol {
    explicit RecipeDetailsProductParameters(const RecipeDetailsProductViewOptions& viewOption)
        : RecipeDetailsProductProtocol{
              .ignoredProduct = viewOption.ignoredProduct,
              .unaddedProduct = viewOption.unaddedProduct,
              .addedProduct = viewOption.addedProduct,
              .loadingProduct = viewOption.loadingProduct,
          } {}
};

} // namespace tavlo::ui
