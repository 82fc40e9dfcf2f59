#include "Example/Features/HandOver.h"

#include "TavloUIiOSSDK/Templates/MyBasket/TransferBasketViews.h"
#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"

namespace example {
namespace {

constexpr const char* retailer = "Tavlo Market";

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
        return when(isWaiting.get(),
            TransferBasketLoadingView().content({retailer, navigator.dismisses()}),
            TransferBasketAbortOrContinueView().content({retailer, proceed, abort}) | onEscape(abort));
    }
};

Page questionPage(const Navigator& navigator, const Url& url) {
    const Question question{navigator, std::make_shared<TransferBasketViewModel>(url, retailer)};
    return {.content = question, .coversWindow = true};
}

} // namespace

std::function<void(const std::string& address)> handsOver(const Navigator& navigator) {
    return [navigator](const std::string& address) {
        if (const auto url = Url::parse(address)) navigator.present(questionPage, *url);
    };
}

} // namespace example
