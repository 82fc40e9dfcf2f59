#pragma once

#include "TavloiOSSDK/Catalog/CatalogToolbarSlot.h"

namespace tavlo::ui {

/// A title, the preferences and favourites buttons, and the search and filters icons. Once it has shrunk by more than
/// 25 points it is one row of icons.
struct TAVLO_API TavloCatalogToolbar {
    View content(const CatalogToolbarParameters& params) const;
};

/// The same without the favourites.
struct TAVLO_API TavloCatalogResultsToolbar {
    View content(const CatalogToolbarParameters& params) const;
};

} // namespace tavlo::ui
