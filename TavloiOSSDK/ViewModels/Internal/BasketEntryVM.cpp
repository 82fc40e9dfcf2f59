/*
 * Follows the state and the quantity of a core basket entry.
 */
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryVM.h"

namespace tavlo {

BasketEntryVM::BasketEntryVM(std::shared_ptr<TavlocoreBasketEntryViewModel> model)
    : instance(std::move(model)) {
    mirror<BasketEntryVM>(instance->uiState, &BasketEntryVM::receive);
    // An absent quantity reads as 1.
    mirror(instance->productQtySubject, productQuantity, 1);
}

void BasketEntryVM::receive(const auto& value) {
    state = value;
    // An absent state clears the entry too.
    entry = value ? value->basketEntry : nullptr;
}

} // namespace tavlo
