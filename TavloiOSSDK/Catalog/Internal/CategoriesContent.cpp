/*
 * Wraps a page's content so that the loading state of the categories decides what is seen.
 */
#include "TavloiOSSDK/Catalog/Internal/CategoriesContent.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"

namespace tavlo {

View categoriesContent(const BaseViewsProtocol& baseViews, const CatalogVM& model, View success) {
    // `success` arrives already built, even if the state then selects another view.
    return UIStateWrapperView{
        .uiState = fieldOf(model.state.get(), &TavlocoreCatalogContractState::categories),
        .loadingView = baseViews.loading.content({}) | fullSize(),
        .emptyView = baseViews.empty.content({}) | fullSize(),
        .successView = std::move(success),
    };
}

} // namespace tavlo
