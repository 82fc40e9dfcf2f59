/*
 * Pairs the search's actions with its slots, and swaps their order, since the base takes the slots
 * first.
 */
#pragma once

#include "TavloiOSSDK/Catalog/CatalogSearch.h"

namespace tavlo::ui {

using CatalogSearchViewOptions = CatalogSearchSlots;

struct CatalogSearchParameters : CatalogSearchParametersProtocol {
    CatalogSearchParameters(CatalogSearchActions actions, const CatalogSearchViewOptions& viewOptions)
        : CatalogSearchParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
