#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"
#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"

namespace tavlo {

/// The toolbar of the catalog page and of the results page.
struct CatalogToolbar {
    TypeSafeCatalogToolbar toolbarTemplate;
    CatalogActions actions;
    CatalogViewConfig viewConfig;
    bool usesPreferences = false;
    bool isFavorite = false;
    std::string title;
    std::optional<std::string> subtitle;
    std::shared_ptr<CatalogVM> catalogViewModel;
    Shared<TavlocoreFilterInstance> filterInstance;
    Binding<double> currentHeaderHeight;
    Binding<bool> openedPreferences;

    View body(Context& context) const;
};

} // namespace tavlo
