/*
 * Adds an ingredient, and a pointer with the core model's full type, to what `BasketEntryVM`
 * observes.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/Internal/BasketEntryVM.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

class BasketEntryInRecipeVM final : public BasketEntryVM {
public:
    // Read from the core model at construction, not mirrored from a stream.
    Published<Ref<TavlocoreIngredient>> ingredient;
    /// The same object as `instance`.
    const std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> inRecipeInstance;

    explicit BasketEntryInRecipeVM(const std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>& model);
};

} // namespace tavlo
