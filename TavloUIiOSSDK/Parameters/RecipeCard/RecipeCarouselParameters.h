#pragma once

#include "TavloiOSSDK/RecipeCard/RecipeCarousel.h"

namespace tavlo::ui {

struct RecipeCarouselViewOptions {
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct RecipeCarouselParameters : RecipeCarouselParametersProtocol {
    RecipeCarouselParameters(RecipeCarouselActions actions, const RecipeCarouselViewOptions& viewOptions)
        : RecipeCarouselParametersProtocol{viewOptions.recipeCard, viewOptions.recipeCardLoading, std::move(actions)} {}
};

} // namespace tavlo::ui
