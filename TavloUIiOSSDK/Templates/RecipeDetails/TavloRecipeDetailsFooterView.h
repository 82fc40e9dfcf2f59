#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// A white bar with the price in the basket and one button. In cook-only mode it holds only the price per person.
struct TAVLO_API TavloRecipeDetailsFooterView {
    View content(const RecipeDetailsFooterParameters& params) const;
};

} // namespace tavlo::ui
