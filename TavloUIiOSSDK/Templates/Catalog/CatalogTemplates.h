#pragma once

#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"
#include "TavloiOSSDK/Catalog/CatalogPackageRow.h"

namespace tavlo::ui {

/// A package's title and subtitle, followed by a button that shows all its recipes.
struct TAVLO_API TavloCatalogPackageCTA {
    View content(const CatalogPackageCTAParameters& params) const;
};

/// A title and a subtitle of one line each, for any title slot.
struct TAVLO_API TavloCatalogPackageTitle {
    View content(const TitleParameters& params) const;
};

/// One plain line, which the host's string table may translate.
struct TAVLO_API TavloCatalogEmpty {
    View content(const BaseEmptyParameters& params) const;
};

/// Draws nothing.
using TavloFavoritesTitle = EmptyTitleView;

} // namespace tavlo::ui
