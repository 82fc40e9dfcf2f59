#pragma once

#include "Example/App/Tab.h"

namespace example {

/// What a recipe costs for the number of guests that the shopper picks.
struct CostOfRecipe {
    std::string recipeId;

    View body(Context& context) const;
};

} // namespace example
