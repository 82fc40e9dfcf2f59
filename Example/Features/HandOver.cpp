#include "Example/Features/HandOver.h"

#include "TavloUIiOSSDK/Templates/MyBasket/TransferBasketViews.h"

namespace example {
namespace {

Page checkoutPage(const Navigator& navigator, const Url& url) {
    return {"Checkout", TransferBasketWebviewView().content({.url = url, .onDismiss = navigator.closes()})};
}

} // namespace

void HandOver::operator()(const std::string& address) const {
    const auto store = store_->state.latest();
    const auto retailerName = store && store->posName ? *store->posName : "";
    if (const auto url = Url::parse(address))
        step_.set({.model = std::make_shared<TransferBasketViewModel>(*url, retailerName)});
}

void HandOver::proceed() const {
    const auto model = step_.get().model;
    if (!model) return;
    step_.set({.model = model, .isWaiting = true});
    const auto* asked = model.get();
    model->reloadBasket([self = *this, asked, url = model->transferBasketUrl.get()](TavlocoreBasketStatus status) {
        // The shopper may have dismissed the wait in the meantime.
        if (self.step_.get().model.get() != asked) return;
        self.step_.set({});
        // A basket that has changed since is no longer the one that the address tells of.
        if (status == TavlocoreBasketStatus::transferring) self.navigator_.push(checkoutPage, url);
    });
}

void HandOver::abort() const {
    if (const auto model = step_.get().model) model->abordBasket([step = step_](const auto&) { step.set({}); });
}

View HandOver::body() const {
    const auto step = step_.get();
    if (!step.model) return EmptyView();

    const auto& retailerName = step.model->retailerName.get();
    const auto onContinue = std::bind_front(&HandOver::proceed, *this);
    const auto onAbort = std::bind_front(&HandOver::abort, *this);
    return when(step.isWaiting,
        TransferBasketLoadingView().content({retailerName, [step = step_] { step.set({}); }}),
        TransferBasketAbortOrContinueView().content({retailerName, onContinue, onAbort}) | onEscape(onAbort));
}

} // namespace example
