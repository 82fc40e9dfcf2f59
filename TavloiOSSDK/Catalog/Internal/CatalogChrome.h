#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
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

/// Stops the model when the view leaves the screen, unless it left for the preferences, whose changes must arrive.
Modifier disposesUnless(Binding<bool> openedPreferences, std::shared_ptr<CatalogVM> model);

/// `success`, or what the base views have for the state of the model's categories.
View categoriesContent(const BaseViewsProtocol& baseViews, const CatalogVM& model, View success);

View floatingMealsButton(const CatalogParametersProtocol& params, const CatalogViewConfig& viewConfig);

/// A model that has opened the category, when both its id and its title are given.
std::shared_ptr<CatalogVM> makeCatalogModel(const std::optional<std::string>& categoryId,
    const std::optional<std::string>& title, const std::optional<std::string>& subtitle);

} // namespace tavlo
