/*
 * Makes a recipe row of the basket preview observable by holding its core model.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewRecipeRowViewModel.h"

namespace tavlo {

class MealPlannerBasketPreviewRecipeRowVM final : public BridgeModel {
public:
    using Row = TavlocoreMealPlannerBasketPreviewRecipeRowViewModel;

    const std::shared_ptr<Row> instance;
    Published<std::optional<TavlocoreDynamicRecipeDetailContractState>> state{this};
    // Not published: the write to `state` just before it notifies the observers.
    Ref<TavlocoreRecipe> recipe;
    Published<std::optional<TavlocoreRecipeRowState>> recipeRowStateS{this};
    // Starts at 4, which also stands in for an absent count.
    Published<std::int64_t> guests{this, 4};
    Published<bool> guestCountUpdating{this};
    // Each of these lists has its own stream, so it can change without `state`.
    Published<TavlocoreEntriesInRecipe> foundProducts{this};
    Published<TavlocoreEntriesInRecipe> deletedProducts{this};
    Published<TavlocoreEntriesInRecipe> oftenDeletedProducts{this};
    Published<TavlocoreEntriesInRecipe> unavailableProducts{this};

    explicit MealPlannerBasketPreviewRecipeRowVM(std::shared_ptr<Row> row);

private:
    void receive(const auto& value);
};

} // namespace tavlo
