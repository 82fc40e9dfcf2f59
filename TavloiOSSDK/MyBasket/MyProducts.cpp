/*
 * Shows the basket as a list of its entries, with the state of those entries choosing between
 * loading, empty and filled content. `body` builds the invitation and the empty view once and uses
 * them both in the empty state and in the success content. It also ties the model to the screen
 * through `viewDidAppear` and `dispose`.
 */
#include "TavloiOSSDK/MyBasket/MyProducts.h"

#include "TavloiOSSDK/Kit/Internal/LibraryMade.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/MyBasket/Internal/ListHeading.h"
#include "TavloiOSSDK/MyBasket/MyProductsProductCard.h"
#include "TavloiOSSDK/ViewModels/Internal/MyProductsVM.h"

namespace tavlo {

// `params` must not be null. It is copied rather than moved, because the same argument list also
// reads `openItemSelector` from it, and the order of evaluation isn't fixed.
MyProducts::MyProducts(const Shared<const MyProductsParametersProtocol>& params, BaseViewsProtocol baseViews)
    : MyProducts(params, std::move(baseViews), std::make_shared<MyProductsVM>(params->actions.openItemSelector)) {}

MyProducts::MyProducts(Shared<const MyProductsParametersProtocol> params, BaseViewsProtocol baseViews,
    std::shared_ptr<MyProductsVM> myProductsViewModel)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , myProductsViewModel_(std::move(myProductsViewModel)) {}

View MyProducts::body(Context& context) const {
    const auto model = context.observe(myProductsViewModel_);

    const auto callToAction = itemSelectorCallToAction(params_);
    const auto empty = baseViews_.empty.content({params_->actions.onNoResultsRedirect});
    const UIStateWrapperView content{
        .uiState = fieldOf(model->state.get(), &TavlocoreMyProductsContractState::entries),
        .loadingView = baseViews_.loading.content({}),
        .emptyView = VStack(callToAction, empty),
        .successView = successContent(callToAction, empty),
    };
    // A model that is kept by a surrounding page can go through several rounds of `viewDidAppear`
    // and `dispose`, one for each time the list is shown and hidden.
    return overBackground(baseViews_.background,
        content
            | onAppear([model] { model->viewDidAppear(); })
            | onDisappear([model] { model->dispose(); }));
}

View MyProducts::successContent(const View& callToAction, const View& empty) const {
    const auto entries = withoutNulls(myProductsViewModel_->entries.get());
    const auto row = [params = params_](const std::shared_ptr<TavlocoreBasketEntryViewModel>& entry) {
        return libraryMade<MyProductsProductCard>(params->productCard, params->loadingProduct, entry);
    };
    // With `std::identity` the entry's pointer identifies its row, so a new view model for the
    // same product counts as a new row. The empty view covers a success state whose list has
    // nothing left after filtering.
    return ScrollView(
        callToAction,
        when(entries.empty(), empty),
        LazyVGrid({.spacing = 0}, ForEach(entries, std::identity(), row)));
}

} // namespace tavlo
