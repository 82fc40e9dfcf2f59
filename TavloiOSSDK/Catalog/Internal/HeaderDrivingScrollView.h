#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"

namespace tavlo {

/// The coordinate space of a page's toolbar and list together.
inline constexpr auto catalogPageSpace = "catalogPage";

/// The scroll view below a toolbar. It keeps the header's height at the toolbar's maximum less the scrolled distance.
struct HeaderDrivingScrollView {
    View content;
    bool showsIndicators = true;
    /// The name of its coordinate space.
    std::string space;
    CatalogViewConfig viewConfig;
    /// A page must only hand it on, or it would be rebuilt at every frame of a scroll.
    Binding<double> currentHeaderHeight;

    View body() const;
};

} // namespace tavlo
