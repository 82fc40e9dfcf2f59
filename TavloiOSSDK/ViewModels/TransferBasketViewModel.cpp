/*
 * Reloads or aborts the basket's transfer through the core and publishes the status that a reload
 * brings. The answer may come after the model is gone, so the callback reaches it through a weak
 * reference.
 */
#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"

namespace tavlo {

TransferBasketViewModel::TransferBasketViewModel(platform::Url url, std::string retailer)
    : transferBasketUrl(this, std::move(url))
    , retailerName(this, std::move(retailer)) {}

void TransferBasketViewModel::reloadBasket(std::function<void(TavlocoreBasketStatus)> onComplete) {
    // `owner` is null unless a `shared_ptr` holds the model; then only `model` tells whether it
    // still exists.
    refreshBasketCompletion([owner = weak_from_this().lock(), model = std::weak_ptr(lifetime_),
                                onComplete = std::move(onComplete)](const auto& basket) {
        const auto alive = model.lock();
        if (!alive) return;
        // The locked pointer leads to the stored pointer to the model, hence two dereferences.
        auto& self = **alive;
        const auto status = basket && basket->attributes ? basket->attributes->status : std::nullopt;
        // A missing basket, or one without a status, counts as `initial`.
        self.basketStatus = status.value_or(TavlocoreBasketStatus::initial);
        // Runs after `basketStatus` is set, and may be empty.
        if (onComplete) onComplete(self.basketStatus.get());
    });
}

void TransferBasketViewModel::abordBasket(TavlocoreBasketCompletion onAbort) {
    abortTransferringBasketCompletion(std::move(onAbort));
}

} // namespace tavlo
