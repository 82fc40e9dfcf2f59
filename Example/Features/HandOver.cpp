#include "Example/Features/HandOver.h"

#include "TavloUIiOSSDK/Templates/MyBasket/TransferBasketViews.h"
#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

namespace example {
namespace {

Page checkoutPage(const Navigator& navigator, const Url& url) {
    const auto page = TransferBasketWebviewView().content({.url = url, .onDismiss = navigator.dismisses()});
    return {.content = page, .coversWindow = true};
}

/// The question, then a wait for the core. A wait that the shopper dismisses takes the page away, and with it the
/// late answer's way to the checkout.
struct Question {
    Navigator navigator;
    std::shared_ptr<TransferBasketViewModel> model;

    View body(Context& context) const {
        const auto isWaiting = context.state(false);
        const auto proceed = [isWaiting, navigator = navigator, model = model] {
            isWaiting.set(true);
            model->reloadBasket([navigator, url = model->transferBasketUrl.get()](TavlocoreBasketStatus status) {
                // A basket that has changed since is no longer the one that the address tells of.
                if (status == TavlocoreBasketStatus::transferring) return navigator.replace(checkoutPage, url);
                navigator.dismiss();
            });
        };
        const auto abort = [navigator = navigator, model = model] {
            model->abordBasket([navigator](const auto&) { navigator.dismiss(); });
        };
        const auto& retailer = model->retailerName.get();
        return when(isWaiting.get(),
            TransferBasketLoadingView().content({retailer, navigator.dismisses()}),
            TransferBasketAbortOrContinueView().content({retailer, proceed, abort}) | onEscape(abort));
    }
};

Page questionPage(const Navigator& navigator, const Url& url, const std::string& retailer) {
    const Question question{navigator, std::make_shared<TransferBasketViewModel>(url, retailer)};
    return {.content = question, .coversWindow = true};
}

} // namespace

std::function<void(const std::string& address)> handsOver(const Navigator& navigator) {
    // Names the retailer as the loaded catalogue does.
    const auto store = std::make_shared<TavlocoreStoreLocatorButtonViewModel>();
    return [navigator, store](const std::string& address) {
        const auto state = store->state.latest();
        const std::string retailer = state && state->posName ? *state->posName : "";
        if (const auto url = Url::parse(address)) navigator.present(questionPage, *url, retailer);
    };
}

} // namespace example
