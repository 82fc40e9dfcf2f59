#pragma once

// The views of the basket's hand-over. No page shows them: the host does, as it drives `TransferBasketViewModel`.

#include "Platform/Foundation/Url.h"
#include "TavloiOSSDK/Kit/Slot.h"

namespace tavlo {

struct TransferBasketAbortOrContinueViewParameters {
    std::string retailerName{};
    Action onContinue{};
    Action onAbort{};
};
template <class T>
concept TransferBasketAbortOrContinueViewProtocol = Template<T, TransferBasketAbortOrContinueViewParameters>;

struct TransferBasketLoadingViewParameters {
    std::string retailerName{};
    Action onAction{};
};
template <class T>
concept TransferBasketLoadingViewProtocol = Template<T, TransferBasketLoadingViewParameters>;

struct TransferBasketWebviewParameters {
    /// Of the retailer's page.
    Url url;
    Action onDismiss{};
};
template <class T>
concept TransferBasketWebviewProtocol = Template<T, TransferBasketWebviewParameters>;

} // namespace tavlo
