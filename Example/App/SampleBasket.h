#pragma once

#include "Example/App/InstantAnswers.h"
#include "Example/App/SampleRecipes.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"

namespace example {

/// Puts the first three recipes in the basket, as the button of their details would.
inline void fillSampleBasket() {
    const InstantAnswers instant;
    auto recipes = sampleRecipes();
    recipes.resize(std::min<std::size_t>(recipes.size(), 3));
    for (const auto& recipe : recipes) {
        tavlo::TavlocoreDynamicRecipeDetailViewModel details({}, {});
        details.setEventEvent(tavlo::TavlocoreDynamicRecipeDetailContractEventSetRecipeId{recipe->id});
        details.dynamicRecipeDetailFooterViewModel->setEventEvent({});
    }
}

} // namespace example
