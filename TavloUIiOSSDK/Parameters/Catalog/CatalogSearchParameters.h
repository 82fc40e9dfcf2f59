#pragma once

#include "TavloiOSSDK/Catalog/CatalogSearch.h"

namespace tavlo::ui {

struct CatalogSearchViewOptions {
    TypeSafeSearch search;
};

struct CatalogSearchParameters : CatalogSearchParametersProtocol {
    CatalogSearchParameters(CatalogSearchActions actions, const CatalogSearchViewOptions& viewOptions)
        : CatalogSearchParametersProtocol{.search = viewOptions.search, .actions = std::move(actions)} {}
};

} // namespace tavlo::ui
