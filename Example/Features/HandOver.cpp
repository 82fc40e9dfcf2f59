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
    /// Keeps the retailer's name in `model` as the loaded catalogue gives it, which a slow core may tell late.
    std::shared_ptr<const platform::Cancellable> naming;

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
        const auto& retailer = context.observe(model)->retailerName.get();
        return when(isWaiting.get(),
            TransferBasketLoadingView().content({retailer, navigator.dismisses()}),
            TransferBasketAbortOrContinueView().content({retailer, proceed, abort}) | onEscape(abort));
    }
};

Page questionPage(const Navigator& navigator, const Url& url,
    const std::shared_ptr<TavlocoreStoreLocatorButtonViewModel>& store) {
    const auto model = std::make_shared<TransferBasketViewModel>(url, "");
    const auto naming = std::make_shared<const platform::Cancellable>(TavlocoreViewModel::collectFlow(store->state,
        [store, model = std::weak_ptr(model)](const std::optional<TavlocoreStoreLocatorButtonState>& state) {
            if (const auto named = model.lock(); named && state) named->retailerName = state->posName.value_or("");
        }));
    return {.content = Question{navigator, model, naming}, .coversWindow = true};
}

} // namespace

std::function<void(const std::string& address)> handsOver(const Navigator& navigator) {
    const auto store = std::make_shared<TavlocoreStoreLocatorButtonViewModel>();
    return [navigator, store](const std::string& address) {
        if (const auto url = Url::parse(address)) navigator.present(questionPage, *url, store);
    };
}

} // namespace example
