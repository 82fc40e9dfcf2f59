#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeDetails/NotInBasketSlot.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

/// A collapsible list of ingredients that stay out of the basket: a toggle and its rows, for the caller's own stack.
struct NotInBasketTitle {
    TavlocoreEntriesInRecipe products;
    std::string title;
    std::int64_t guestsCount = 0;
    std::int64_t defaultRecipeGuest = 0;
    TypeSafeNotInBasketProduct productTemplate;
    TypeSafeBaseButton buttonTemplate;

    View body(Context& context) const;
};

} // namespace tavlo
