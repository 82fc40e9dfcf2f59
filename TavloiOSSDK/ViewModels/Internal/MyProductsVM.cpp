/*
 * Hands the selector callback to the core's model and mirrors its state and entries.
 */
#include "TavloiOSSDK/ViewModels/Internal/MyProductsVM.h"

namespace tavlo {

MyProductsVM::MyProductsVM(OpenItemSelector onOpenItemSelector)
    : TavlocoreMyProductsViewModel(std::move(onOpenItemSelector)) {
    mirror(uiState, state, &TavlocoreMyProductsContractState::entries, entries);
}

} // namespace tavlo
