/*
 * Declares the model of a recipe carousel, which extends the core's model with published copies of
 * its state and suggested recipes.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/RecipeCarouselViewModel.h"

namespace tavlo {

class RecipeCarouselVM : public TavlocoreRecipeCarouselViewModel, public BridgeModel {
public:
    Published<List<TavlocoreRecipe>> suggestions{this};
    Published<std::optional<TavlocoreRecipeCarouselContractState>> state{this};

    RecipeCarouselVM();
};

} // namespace tavlo
