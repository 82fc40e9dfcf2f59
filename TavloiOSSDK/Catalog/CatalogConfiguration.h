#pragma once

#include "TavloiOSSDK/Catalog/CatalogToolbarSlot.h"
#include "TavloiOSSDK/Catalog/MealPlannerCTA.h"
#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

struct CatalogActions {
    /// Takes the page's filter, for `Filters`.
    std::function<void(const std::shared_ptr<TavlocoreFilterInstance>&)> onFiltersTapped;
    /// Takes the page's filter, for `CatalogSearch`.
    std::function<void(const std::shared_ptr<TavlocoreFilterInstance>&)> onSearchTapped;
    /// The filter has been turned to the favourites, so a results page opened now lists them.
    Action onFavoritesTapped;
    Action onPreferencesTapped;
    /// Without it the catalog shows no planner banner.
    Action onLaunchMealPlanner;
    Action onMealsInBasketButtonTapped;
};

/// What the catalog page and the results page share. Each page keeps a copy.
struct CatalogParametersProtocol {
    TypeSafeCatalogToolbar catalogToolbar;
    TypeSafeCatalogToolbar resultsToolbar;
    TypeSafeMealPlannerCTA mealPlannerCTA;
    std::shared_ptr<MealsInBasketButtonParametersProtocol> mealsInBasketButton;
    CatalogActions actions;
};

struct CatalogViewConfig {
    /// Where the button floats over the list.
    Alignment mealsInBasketButtonAlignment;
    double minimumToolbarHeight = 0;
    /// The height before any scrolling.
    double maximumToolbarHeight = 0;
};

} // namespace tavlo
