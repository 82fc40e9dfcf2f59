#pragma once

#include "TavloiOSSDK/Kit/Slot.h"
#include "TavloiOSSDK/MyBasket/SelectedMyBasketPage.h"
#include "tavlocore/UiState.h"

namespace tavlo {

struct MyBasketSwapperParameters {
    /// Writing it switches the page's list.
    Binding<SelectedMyBasketPage> selection;
};
template <class T>
concept MyBasketSwapperProtocol = Template<T, MyBasketSwapperParameters>;
using TypeSafeMyBasketSwapper = Slot<MyBasketSwapperParameters>;

struct MyBasketFooterParameters {
    double totalPrice = 0;
    double heightOfFooter = 0;
    /// Idle until the core's first answer.
    TavlocoreComponentUiState basketStatus = TavlocoreComponentUiState::idle;
    /// Asks the core to hand the basket over.
    Action submitOrder{};
};
template <class T>
concept MyBasketFooterProtocol = Template<T, MyBasketFooterParameters>;
using TypeSafeMyBasketFooter = Slot<MyBasketFooterParameters>;

} // namespace tavlo
