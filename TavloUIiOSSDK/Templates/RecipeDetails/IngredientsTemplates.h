#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// The number of ingredients, above a grid of their pictures, names and quantities for the current guests.
struct TAVLO_API TavloRecipeDetailsIngredientsView {
    View content(const RecipeDetailsIngredientsParameters& params) const;
};

/// The title of the shopping tab. It shows no subtitle.
struct TAVLO_API TavloRecipeDetailsNumberOfIngredientsTitleView {
    View content(const TitleParameters& params) const;
};

/// An ingredient on one line, for a host's own ingredients template.
struct TAVLO_API TavloRecipeDetailsIngredientRow {
    /// Shown with a capital first letter.
    std::string ingredientName{};
    std::string quantity{};

    View body() const;
};

} // namespace tavlo::ui
