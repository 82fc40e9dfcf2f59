/*
 * Puts the carousel's actions and view options into its base parameters, with the slots first and
 * the actions moved in last.
 */
#pragma once

#include "TavloiOSSDK/RecipeCard/RecipeCarousel.h"

namespace tavlo::ui {

using RecipeCarouselViewOptions = RecipeCarouselSlots;

struct RecipeCarouselParameters : RecipeCarouselParametersProtocol {
    RecipeCarouselParameters(RecipeCarouselActions actions, const RecipeCarouselViewOptions& viewOptions)
        : RecipeCarouselParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
