/*
 * Runs a search field whose text goes into the filter of the listing that opened the page. Typing
 * sets the search string, and applying it is a separate step, followed by the call to the host.
 */
#include "TavloiOSSDK/Catalog/CatalogSearch.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/FiltersVM.h"

namespace tavlo {

CatalogSearch::CatalogSearch(Arguments arguments)
    : arguments_(std::move(arguments))
    , filtersViewModel_(std::make_shared<FiltersVM>(arguments_.filterInstance.pointer())) {}

View CatalogSearch::body(Context& context) const {
    const auto searchString = context.state(std::string());
    const auto model = context.observe(filtersViewModel_);
    const auto& params = arguments_.params;
    const auto& filter = model->filterInstance->viewModel;

    // The filter is applied before the host is told, so a host that goes back to the listing at
    // that moment finds the search in place.
    const auto apply = [filter, params] {
        filter->applyFilter();
        callIfSet(params->actions.onApplied);
    };
    const auto send = [filter](const std::string& text) { filter->setSearchStringSearchString(text); };
    const auto field = params->search.content({.searchText = searchString, .onApply = apply})
        | onChange(searchString.get(), send);
    return overBackground(arguments_.baseViews.background, VStack(field, Spacer(0)) | padding(dimension().lPadding));
}

} // namespace tavlo
