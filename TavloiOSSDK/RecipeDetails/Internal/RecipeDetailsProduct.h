#pragma once

#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

/// The product that covers one ingredient, drawn by the template for its status. It only asks the core for changes.
struct RecipeDetailsProduct {
    std::shared_ptr<const RecipeDetailsProductProtocol> params;
    /// Another entry needs another row.
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry;
    Binding<std::int64_t> guestCount;
    std::int64_t defaultRecipeGuest = 0;

    View body(Context& context) const;
};

} // namespace tavlo
