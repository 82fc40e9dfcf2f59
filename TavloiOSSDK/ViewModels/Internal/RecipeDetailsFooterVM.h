/*
 * Declares the footer model of the recipe details. It holds a core model that the caller supplies
 * and publishes its state, statuses and prices, and whether ingredients are being added.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailFooterViewModel.h"

namespace tavlo {

class RecipeDetailsFooterVM final : public BridgeModel {
public:
    using State = TavlocoreDynamicRecipeDetailFooterContractState;

    // Must not be null, since the constructor reads its `uiState` at once.
    const std::shared_ptr<TavlocoreDynamicRecipeDetailFooterViewModel> instance;
    Published<std::optional<State>> state{this};
    /// Of the recipe's products that are in the basket.
    Published<std::optional<double>> price{this};
    // Comes from the core ready-made; it is not computed from `price` here.
    Published<std::optional<double>> pricePerGuest{this};
    // Of the products still missing from the basket.
    Published<std::optional<double>> priceForRemainingProduct{this};
    Published<std::optional<TavlocoreComponentUiState>> priceStatus{this};
    Published<std::optional<TavlocoreIngredientStatus>> ingredientStatus{this};
    // Follows the core's `isAddingRemainingIngredients`.
    Published<bool> isAddingAllIngredients{this};

    explicit RecipeDetailsFooterVM(std::shared_ptr<TavlocoreDynamicRecipeDetailFooterViewModel> footer);

private:
    void receive(const auto& value);
};

} // namespace tavlo
