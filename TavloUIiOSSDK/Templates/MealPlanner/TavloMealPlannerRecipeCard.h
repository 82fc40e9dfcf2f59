#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerRecipeCard.h"

namespace tavlo::ui {

// Both take the width that they are offered, and the height of `recipeCardDimensions`.

/// The recipe's picture and like button, beside its title, its facts and the ways to replace and remove it.
struct TAVLO_API TavloMealPlannerRecipeCard {
    View content(const MealPlannerRecipeCardParameters& params) const;
};

/// A pulsing skeleton in the shape of `TavloMealPlannerRecipeCard`.
struct TAVLO_API TavloMealPlannerRecipeCardLoading {
    View content(const RecipeCardLoadingParameters& params) const;
};

} // namespace tavlo::ui
