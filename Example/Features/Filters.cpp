/*
 * Builds the filters page and the search page, which work on the filter they are given and, once
 * it is applied, leave by the same rule. `finish` turns `Then` into that rule: back to the listing
 * beneath, or on to the results. Neither page hands a value back, since the filter is shared with
 * whoever opened it.
 */
#include "Example/Features/Filters.h"

#include "Example/App/BaseViews.h"
#include "Example/Features/Results.h"
#include "TavloUIiOSSDK/Kit/TavloGeneralSearch.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogSearchParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FiltersParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/FiltersTemplates.h"

namespace example {
namespace {

Action finish(const Navigator& navigator, Then then) {
    if (then == Then::goBack) return navigator.closes();
    // The action runs after this call has returned, so it keeps its own copy of the navigator.
    return [navigator] { navigator.replace(resultsPage); };
}

// Serves both pages because they take the same arguments. Each opening makes a new catalog filter,
// so nothing chosen in an earlier one carries over.
auto opensOverCatalog(auto page) {
    return [page](Navigation& navigation) {
        const auto filter = share<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog);
        navigation.top().push(page, filter, Then::showResults);
    };
}

} // namespace

Page filtersPage(const Navigator& navigator, const Filter& filter, Then then) {
    // Closing goes back whatever `then` says; only applying follows it. With `showResults`, a
    // shopper who closes the page does not see the results.
    const FiltersActions actions{.onClosed = navigator.closes(), .onApplied = finish(navigator, then)};
    const FiltersViewOptions templates{
        .header = TavloFiltersHeader(),
        .callToAction = TavloFiltersCTA(),
        .section = TavloFiltersSection(),
        .background = TavloGeneralBackground(),
    };
    const Filters page({
        .params = share<FiltersParameters>(actions, templates),
        .filterInstance = filter,
        .difficultyText = "Difficulty",
        .costText = "Cost",
        .timeText = "Total time",
    });
    return {"Filters", page};
}

Page searchPage(const Navigator& navigator, const Filter& filter, Then then) {
    const CatalogSearchActions actions{.onApplied = finish(navigator, then)};
    const CatalogSearchViewOptions templates{.search = TavloGeneralSearch{.hasButton = true}};
    const CatalogSearch page({
        .params = share<CatalogSearchParameters>(actions, templates),
        .baseViews = pageViews(),
        .filterInstance = filter,
    });
    return {"Search", page};
}

StartScreens filtersScreens() {
    return {{"search", opensOverCatalog(searchPage)}, {"filters", opensOverCatalog(filtersPage)}};
}

} // namespace example
