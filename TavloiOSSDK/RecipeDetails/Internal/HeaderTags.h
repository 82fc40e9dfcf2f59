#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo {

/// The times that are not zero, the difficulty, then the recipe's own tags. `recipe` is not null.
std::vector<RecipeDetailTags> headerTags(const Ref<TavlocoreRecipe>& recipe);

} // namespace tavlo
