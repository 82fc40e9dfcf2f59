/*
 * Declares the model of a recipe card, which publishes the recipe, its ingredients and whether it
 * is in the basket.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {

class RecipeCardVM : public TavlocoreRecipeViewModel, public BridgeModel {
public:
    // The last recipe that loaded; it stays when a later state brings none.
    Published<Ref<TavlocoreRecipe>> recipe{this};
    // Follows the recipe in the latest state, so it can become absent while `recipe` stays.
    Published<std::optional<List<TavlocoreIngredient>>> ingredients{this};
    Published<std::optional<TavlocoreRecipeContractState>> state{this};
    Published<bool> isInCart{this};
    /// In the basket.
    Published<std::optional<std::int64_t>> numberOfGuests{this};

    RecipeCardVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
