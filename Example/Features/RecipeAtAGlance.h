#pragma once

#include "Example/App/Tab.h"
#include "tavlocore/Records/Recipe.h"

namespace example {

/// The first few ingredients and steps of a recipe, in the kit's own rows, each step with a check box.
struct RecipeAtAGlance {
    Ref<TavlocoreRecipe> recipe;

    View body(Context& context) const;
};

} // namespace example
