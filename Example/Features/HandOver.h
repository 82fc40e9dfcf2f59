#pragma once

#include "Example/Navigation/Navigation.h"
#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

namespace example {

/// The way from the order button to the retailer's checkout. As a view it lies over the basket, and shows nothing
/// until it has begun. Copies share their progress.
class HandOver {
public:
    explicit HandOver(Navigator navigator)
        : navigator_(std::move(navigator))
        , store_(std::make_shared<TavlocoreStoreLocatorButtonViewModel>()) {}

    /// Begins it, with the address that `onSubmitOrder` is given.
    void operator()(const std::string& address) const;

    View body() const;

private:
    struct Step {
        /// Null while no hand-over is under way.
        std::shared_ptr<TransferBasketViewModel> model;
        bool isWaiting = false;
    };

    void proceed() const;
    void abort() const;

    Navigator navigator_;
    /// Names the retailer, as the loaded catalogue does.
    std::shared_ptr<TavlocoreStoreLocatorButtonViewModel> store_;
    Binding<Step> step_ = Binding<Step>::variable({});
};

} // namespace example
