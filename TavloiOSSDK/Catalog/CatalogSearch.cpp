#include "TavloiOSSDK/Catalog/CatalogSearch.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"

namespace tavlo {

View CatalogSearch::body(Context& context) const {
    const auto searchString = context.state(std::string());
    const auto& filter = filterInstance->viewModel;

    const auto apply = [filter, params = params] {
        filter->applyFilter();
        callIfSet(params->actions.onApplied);
    };
    const auto send = [filter](const std::string& text) { filter->setSearchStringSearchString(text); };
    const auto field = params->search.content({.searchText = searchString, .onApply = apply})
        | onChange(searchString.get(), send);
    return overBackground(baseViews.background, VStack(field, Spacer(0)) | padding(dimension().lPadding));
}

} // namespace tavlo
