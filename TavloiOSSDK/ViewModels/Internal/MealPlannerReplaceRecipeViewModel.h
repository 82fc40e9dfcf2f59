/*
 * Pairs the core's page model for replacing a planned recipe with published fields for its state
 * and its recipes.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"

namespace tavlo {

class MealPlannerReplaceRecipeViewModel : public TavlocoreMealPlannerReplaceRecipePageViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreRecipesPageContractState>> state{this};
    Published<List<TavlocoreRecipe>> recipes{this};

    MealPlannerReplaceRecipeViewModel();
};

} // namespace tavlo
