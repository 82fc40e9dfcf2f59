#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// A bar with a highlight that slides between the shopping and the cooking tab.
struct TAVLO_API TavloRecipeDetailsSelectedControlView {
    View content(const RecipeDetailsSelectedControlParameters& params) const;
};

} // namespace tavlo::ui
