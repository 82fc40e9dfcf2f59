/*
 * Makes the core's recipe details observable, and owns the model of the footer below them.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/Internal/RecipeDetailsFooterVM.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"

namespace tavlo {

class DynamicRecipeDetailsVM : public TavlocoreDynamicRecipeDetailViewModel, public BridgeModel {
public:
    // Keeps the last loaded recipe while `state` is loading or failed.
    Published<Ref<TavlocoreRecipe>> recipe{this};
    // Worked out from `recipe` on each success, so the two change together.
    Published<std::optional<List<TavlocoreIngredient>>> ingredients{this};
    Published<std::optional<TavlocoreDynamicRecipeDetailContractState>> state{this};
    /// The page writes it too, ahead of the core's answer.
    Published<std::int64_t> guest{this, 4};
    Published<bool> guestUpdating{this};
    Published<TavlocoreEntriesInRecipe> canBeAddedProducts{this};
    Published<TavlocoreEntriesInRecipe> oftenDeletedProducts{this};
    Published<TavlocoreEntriesInRecipe> unavailableProducts{this};
    // Null until the first success.
    Published<std::shared_ptr<RecipeDetailsFooterVM>> footer{this};

    DynamicRecipeDetailsVM(
        platform::Action onContinueShopping, std::function<void(const std::string&)> onChangeProduct);

private:
    // Handles `uiState` alone. The guests and the product lists come from streams of their own and
    // can change without it.
    void receive(const auto& value);
};

} // namespace tavlo
