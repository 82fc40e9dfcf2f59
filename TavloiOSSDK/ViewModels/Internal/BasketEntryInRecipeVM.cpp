/*
 * Hands one core model to the base class, to the ingredient's starting value and to the typed
 * pointer.
 */
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"

namespace tavlo {

BasketEntryInRecipeVM::BasketEntryInRecipeVM(const std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>& model)
    : BasketEntryVM(model)
    , ingredient(this, model->ingredient)
    , inRecipeInstance(model) {}

} // namespace tavlo
