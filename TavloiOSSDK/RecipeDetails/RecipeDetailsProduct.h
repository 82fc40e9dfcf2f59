#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

class BasketEntryInRecipeVM;

/// The product that covers one ingredient, drawn by the template for its status. It only asks the core for changes.
/// Rows are made by the recipe details page alone.
class RecipeDetailsProduct {
public:
    TAVLO_API View body(Context& context) const;

private:
    friend struct SelectedTab;

    /// Another entry needs another row.
    RecipeDetailsProduct(Shared<const RecipeDetailsProductProtocol> params,
        std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry, Binding<std::int64_t> guestCount,
        std::int64_t defaultRecipeGuest);

    RecipeProductData productData(const BasketEntryInRecipeVM& productVM) const;
    View unaddedProduct(const BasketEntryInRecipeVM& productVM) const;
    View addedProduct(const BasketEntryInRecipeVM& productVM, Binding<bool> isPressed) const;
    View ignoredProduct(const Ref<TavlocoreIngredient>& ingredient) const;

    Shared<const RecipeDetailsProductProtocol> params_;
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry_;
    Binding<std::int64_t> guestCount_;
    std::int64_t defaultRecipeGuest_;
};

} // namespace tavlo
