#pragma once

#include "TavloiOSSDK/ViewModels/Internal/RecipeDetailsFooterVM.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"

namespace tavlo {

class DynamicRecipeDetailsVM : public TavlocoreDynamicRecipeDetailViewModel, public BridgeModel {
public:
    Published<Ref<TavlocoreRecipe>> recipe{this};
    Published<std::optional<List<TavlocoreIngredient>>> ingredients{this};
    Published<std::optional<TavlocoreDynamicRecipeDetailContractState>> state{this};
    /// The page writes it too, ahead of the core's answer.
    Published<std::int64_t> guest{this, 4};
    Published<bool> guestUpdating{this};
    Published<TavlocoreEntriesInRecipe> canBeAddedProducts{this};
    Published<TavlocoreEntriesInRecipe> oftenDeletedProducts{this};
    Published<TavlocoreEntriesInRecipe> unavailableProducts{this};
    Published<std::shared_ptr<RecipeDetailsFooterVM>> footer{this};

    DynamicRecipeDetailsVM(platform::Action onContinueShopping, std::function<void(const std::string&)> onChangeProduct)
        : TavlocoreDynamicRecipeDetailViewModel(std::move(onContinueShopping), std::move(onChangeProduct)) {
        mirror(uiState, [this](const auto& value) {
            state = value;
            if (const auto* success = value ? asSuccess(value->recipe) : nullptr) {
                if (success->data) recipe = success->data;
                ingredients = ingredientsOf(recipe.get());
                footer = std::make_shared<RecipeDetailsFooterVM>(dynamicRecipeDetailFooterViewModel);
                objectWillChange();
            }
        });
        mirror(canBeAddedProduct, canBeAddedProducts);
        mirror(oftenDeletedProduct, oftenDeletedProducts);
        mirror(unavailableProduct, unavailableProducts);
        mirror(recipeGuests, guest, 4);
    }
};

} // namespace tavlo
