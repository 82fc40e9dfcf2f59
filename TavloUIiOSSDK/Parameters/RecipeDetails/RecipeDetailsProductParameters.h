/*
 * Wraps the product slots alone, with no actions; the explicit constructor keeps view options from
 * converting to parameters unnoticed.
 */
#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"

namespace tavlo::ui {

using RecipeDetailsProductViewOptions = RecipeDetailsProductSlots;

struct RecipeDetailsProductParameters : RecipeDetailsProductProtocol {
    explicit RecipeDetailsProductParameters(const RecipeDetailsProductViewOptions& viewOption)
        : RecipeDetailsProductProtocol{viewOption} {}
};

} // namespace tavlo::ui
