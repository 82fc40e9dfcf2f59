#pragma once

// What carries the page's data to the templates of the tab control and of the cooking tab.

#include "TavloiOSSDK/RecipeDetails/RecipeDetails.h"

namespace tavlo {

struct SelectedControl {
    Shared<const RecipeDetailsParametersProtocol> params;
    Binding<SelectedControlPage> selection;

    View body() const { return params->selectedControl.content({.selection = selection}); }
};

struct IngredientsContent {
    List<TavlocoreIngredient> ingredients;
    Shared<const RecipeDetailsParametersProtocol> params;
    /// Whom the recipe is written for.
    std::int64_t numberOfGuests = 0;
    std::int64_t currentGuests = 0;

    View body() const {
        return params->ingredients.content({
            .ingredients = ingredients,
            .recipeGuests = numberOfGuests,
            .currentGuests = currentGuests,
        });
    }
};

struct StepsContent {
    List<TavlocoreRecipeStep> steps;
    Shared<const RecipeDetailsParametersProtocol> params;

    View body(Context& context) const {
        const auto activeStep = context.state<std::int64_t>(-1);
        return params->steps.content({.activeStep = activeStep, .steps = steps});
    }
};

} // namespace tavlo
