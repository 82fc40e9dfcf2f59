#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

class FiltersVM;

struct CatalogSearchActions {
    /// Called once the filter has been applied.
    Callback<void()> onApplied{};
};

struct CatalogSearchSlots {
    TypeSafeSearch search;
};

struct CatalogSearchParametersProtocol : CatalogSearchSlots {
    CatalogSearchActions actions{};
};

/// The page that types a word search into a listing's filter. Its field starts empty, and every edit goes to the
/// filter at once.
class TAVLO_API CatalogSearch {
public:
    struct Arguments {
        Shared<const CatalogSearchParametersProtocol> params;
        /// Only the background is drawn.
        BaseViewsProtocol baseViews;
        /// Of the listing that opened the page.
        Shared<TavlocoreFilterInstance> filterInstance;
    };

    explicit CatalogSearch(Arguments arguments);

    View body(Context& context) const;

private:
    Arguments arguments_;
    std::shared_ptr<FiltersVM> filtersViewModel_;
};

} // namespace tavlo
