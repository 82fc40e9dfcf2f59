/*
 * Spreads each basket state from the core over separate published fields.
 */
#include "TavloiOSSDK/ViewModels/Internal/MyBasketVM.h"

namespace tavlo {

MyBasketVM::MyBasketVM() {
    mirror<MyBasketVM>(uiState, &MyBasketVM::receive);
}

void MyBasketVM::receive(const auto& value) {
    state = value;
    // Without a state a default record stands in, so the numbers fall back to that record's
    // defaults and the status to idle.
    const auto basket = value.value_or(TavlocoreMyBasketContractState{.basketStatus = std::nullopt});
    recipeCount = basket.recipeCount;
    totalPrice = basket.totalPrice;
    productCount = basket.productCount;
    myBasketStatus = basket.basketStatus.value_or(TavlocoreComponentUiState::idle);
}

} // namespace tavlo
