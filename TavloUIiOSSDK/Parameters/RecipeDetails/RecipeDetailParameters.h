/*
 * Fills `RecipeDetailsParametersProtocol` from the actions and view options of the recipe page,
 * slots first and the moved actions second.
 */
#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetails.h"

namespace tavlo::ui {

using RecipeDetailsViewOptions = RecipeDetailsSlots;

struct RecipeDetailParameters : RecipeDetailsParametersProtocol {
    RecipeDetailParameters(RecipeDetailsActions actions, const RecipeDetailsViewOptions& viewOptions)
        : RecipeDetailsParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
