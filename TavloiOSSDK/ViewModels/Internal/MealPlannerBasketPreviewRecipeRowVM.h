#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewRecipeRowViewModel.h"

namespace tavlo {

class MealPlannerBasketPreviewRecipeRowVM final : public BridgeModel {
public:
    using Row = TavlocoreMealPlannerBasketPreviewRecipeRowViewModel;

    const std::shared_ptr<Row> instance;
    Published<std::optional<TavlocoreDynamicRecipeDetailContractState>> state{this};
    Ref<TavlocoreRecipe> recipe;
    Published<std::optional<TavlocoreRecipeRowState>> recipeRowStateS{this};
    Published<std::int64_t> guests{this, 4};
    Published<bool> guestCountUpdating{this};
    Published<TavlocoreEntriesInRecipe> foundProducts{this};
    Published<TavlocoreEntriesInRecipe> deletedProducts{this};
    Published<TavlocoreEntriesInRecipe> oftenDeletedProducts{this};
    Published<TavlocoreEntriesInRecipe> unavailableProducts{this};

    explicit MealPlannerBasketPreviewRecipeRowVM(std::shared_ptr<Row> row)
        : instance(std::move(row)) {
        mirror(instance->uiState, [this](const auto& value) {
            state = value;
            if (value && asSuccess(value->recipe)) recipe = successData(value->recipe);
        });
        mirror(instance->recipeRowState, recipeRowStateS);
        mirror(instance->foundProduct, foundProducts);
        mirror(instance->deletedProduct, deletedProducts);
        mirror(instance->oftenDeletedProduct, oftenDeletedProducts);
        mirror(instance->unavailableProduct, unavailableProducts);
        mirror(instance->recipeGuests, guests, 4);
        mirror(instance->guestIsUpdating, guestCountUpdating);
    }
};

} // namespace tavlo
