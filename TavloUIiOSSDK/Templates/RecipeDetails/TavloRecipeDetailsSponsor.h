#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// A line about the sponsor and a button that leads to its page, beside its logo.
struct TAVLO_API TavloRecipeDetailsSponsor {
    View content(const RecipeDetailsSponsorParameters& params) const;
};

} // namespace tavlo::ui
