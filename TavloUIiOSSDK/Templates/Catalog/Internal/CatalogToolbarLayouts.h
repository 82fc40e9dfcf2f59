#pragma once

#include "TavloiOSSDK/Catalog/CatalogToolbarSlot.h"

namespace tavlo::ui {

/// One row of icons.
struct CatalogToolbarMinimizedSizeView {
    CatalogToolbarParameters params;
    bool withFavorites = false;

    View body() const;
};

/// The title and the labelled buttons, above the search and filters icons.
struct CatalogToolbarFullSizeView {
    CatalogToolbarParameters params;
    bool withFavorites = false;

    View body() const;
};

} // namespace tavlo::ui
