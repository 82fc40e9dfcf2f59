#pragma once

#include "TavloiOSSDK/MyBasket/TransferBasket.h"

namespace tavlo::ui {

/// A sheet at the bottom of a dimmed layer, which asks whether to go on to the retailer.
struct TAVLO_API TransferBasketAbortOrContinueView {
    View content(const TransferBasketAbortOrContinueViewParameters& params) const;
};

/// A card in the middle of a dimmed layer. The host's string table may translate its button, "Ok".
struct TAVLO_API TransferBasketLoadingView {
    View content(const TransferBasketLoadingViewParameters& params) const;
};

/// The retailer's page under a close button. It asks the host to hide its navigation bar.
struct TAVLO_API TransferBasketWebviewView {
    View content(const TransferBasketWebviewParameters& params) const;
};

} // namespace tavlo::ui
