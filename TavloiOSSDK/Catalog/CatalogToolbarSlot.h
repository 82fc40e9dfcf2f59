#pragma once

#include "TavloiOSSDK/Kit/Slot.h"

#include <optional>
#include <string>

namespace tavlo {

struct CatalogToolbarParameters {
    std::int64_t numberOfActiveFilters = 0;
    Binding<std::int64_t> numberOfActivePreferences;
    /// Whether the page offers the preferences.
    bool usesPreferences = false;
    /// As the host gave it to the results page.
    bool isFavorite = false;
    std::string title{};
    std::optional<std::string> subtitle{};
    /// The maximum height less the scrolled distance; it keeps to neither bound. It changes at every frame of a
    /// scroll, and rebuilds the view that reads it.
    Binding<double> currentElementHeight;
    double minimumHeight = 0;
    double maximumHeight = 0;
    Action onFiltersTapped{};
    Action onSearchTapped{};
    Action onFavoritesTapped{};
    Action onPreferencesTapped{};
};
template <class T>
concept CatalogToolbarProtocol = Template<T, CatalogToolbarParameters>;
using TypeSafeCatalogToolbar = Slot<CatalogToolbarParameters>;

} // namespace tavlo
