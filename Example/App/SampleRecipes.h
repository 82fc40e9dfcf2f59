#pragma once

#include "Example/App/InstantAnswers.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace example {

/// The first recipes of whatever catalogue is loaded, for the start screens. There may be none.
inline tavlo::List<tavlo::TavlocoreRecipe> sampleRecipes() {
    const InstantAnswers instant;
    const auto recipes = successData(tavlo::TavlocoreRecipesPageViewModel().currentState().recipes);
    return recipes ? *recipes : tavlo::List<tavlo::TavlocoreRecipe>();
}

} // namespace example
