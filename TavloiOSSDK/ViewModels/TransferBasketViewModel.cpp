#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"

namespace tavlo {

TransferBasketViewModel::TransferBasketViewModel(platform::Url url, std::string retailer)
    : transferBasketUrl(this, std::move(url))
    , retailerName(this, std::move(retailer)) {}

void TransferBasketViewModel::reloadBasket(std::function<void(TavlocoreBasketStatus)> onComplete) {
    refreshBasketCompletion([self = shared_from_this(), onComplete = std::move(onComplete)](const auto& basket) {
        const auto status = basket && basket->attributes ? basket->attributes->status : std::nullopt;
        self->basketStatus = status.value_or(TavlocoreBasketStatus::initial);
        if (onComplete) onComplete(self->basketStatus.get());
    });
}

void TransferBasketViewModel::abordBasket(TavlocoreBasketCompletion onAbort) {
    abortTransferringBasketCompletion(std::move(onAbort));
}

} // namespace tavlo
