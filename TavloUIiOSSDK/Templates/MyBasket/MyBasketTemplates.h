#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/MyBasketSlots.h"

namespace tavlo::ui {

/// Two tabs with a sliding highlight.
struct TAVLO_API TavloMyBasketSwapper {
    View content(const MyBasketSwapperParameters& params) const;
};

/// The total and the order button. Without a total it keeps its height and shows nothing.
struct TAVLO_API TavloMyBasketFooter {
    View content(const MyBasketFooterParameters& params) const;
};

/// A box that invites the shopper to add a product, for the top of either list.
struct TAVLO_API TavloMyBasketOpenItemSelectorCTA {
    View content(const BaseButtonParameters& params) const;
};

} // namespace tavlo::ui
