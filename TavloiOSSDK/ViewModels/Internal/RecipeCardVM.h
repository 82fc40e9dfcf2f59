#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {

class RecipeCardVM : public TavlocoreRecipeViewModel, public BridgeModel {
public:
    Published<Ref<TavlocoreRecipe>> recipe{this};
    Published<std::optional<List<TavlocoreIngredient>>> ingredients{this};
    Published<std::optional<TavlocoreRecipeContractState>> state{this};
    Published<bool> isInCart{this};
    /// In the basket.
    Published<std::optional<std::int64_t>> numberOfGuests{this};

    RecipeCardVM() {
        mirror(uiState, [this](const auto& value) {
            state = value;
            isInCart = value && value->isInCart;
            ingredients = ingredientsOf(value ? value->recipe : nullptr);
            if (const auto* success = value ? asSuccess(value->recipeState) : nullptr) {
                if (success->data) recipe = success->data;
                objectWillChange();
            }
        });
        mirror(guestsInBasket, numberOfGuests, 4);
    }
};

} // namespace tavlo
