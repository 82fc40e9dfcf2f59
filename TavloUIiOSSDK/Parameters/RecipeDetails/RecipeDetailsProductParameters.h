#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"

namespace tavlo::ui {

/// A product row has no actions, so its view options are all of its configuration.
using RecipeDetailsProductViewOptions = RecipeDetailsProductProtocol;

struct RecipeDetailsProductParameters : RecipeDetailsProductProtocol {
    explicit RecipeDetailsProductParameters(RecipeDetailsProductViewOptions viewOption)
        : RecipeDetailsProductProtocol(std::move(viewOption)) {}
};

} // namespace tavlo::ui
