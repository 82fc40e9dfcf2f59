/*
 * Mirrors the core's pricing state and keeps the last pricing that succeeded.
 */
#include "TavloiOSSDK/ViewModels/Internal/PriceVM.h"

namespace tavlo {

PriceVM::PriceVM() {
    mirror<PriceVM>(uiState, &PriceVM::receive);
}

void PriceVM::receive(const auto& value) {
    state = value;
    // Without a success the previous pricing stays, though `state` has moved on.
    if (value && asSuccess(value->price)) pricing = successData(value->price);
}

} // namespace tavlo
