/*
 * Mirrors the core's store button state and picks the store's name out of it.
 */
#include "TavloiOSSDK/ViewModels/Internal/StoreLocatorButtonVM.h"

namespace tavlo {

StoreLocatorButtonVM::StoreLocatorButtonVM() {
    mirror<StoreLocatorButtonVM>(state, &StoreLocatorButtonVM::receive);
}

void StoreLocatorButtonVM::receive(const auto& value) {
    componentState = value;
    // An absent state clears the name too.
    currentPOSName = value ? value->posName : std::nullopt;
}

} // namespace tavlo
