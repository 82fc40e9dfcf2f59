#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

/// The product that covers one ingredient, drawn by the template for its status. It only asks the core for changes.
/// Rows are made by the recipe details page alone.
class RecipeDetailsProduct {
public:
    TAVLO_API View body(Context& context) const;

protected:
    /// Another entry needs another row.
    RecipeDetailsProduct(Shared<const RecipeDetailsProductProtocol> params,
        std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry, Binding<std::int64_t> guestCount,
        std::int64_t defaultRecipeGuest);

private:
    Shared<const RecipeDetailsProductProtocol> params_;
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry_;
    Binding<std::int64_t> guestCount_;
    std::int64_t defaultRecipeGuest_;
};

} // namespace tavlo
