#pragma once

#include "TavloiOSSDK/Catalog/CatalogToolbarSlot.h"
#include "TavloiOSSDK/Catalog/MealPlannerCTA.h"
#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

struct CatalogActions {
    /// Takes the page's filter, for `Filters`.
    Callback<void(const Shared<TavlocoreFilterInstance>&)> onFiltersTapped{};
    /// Takes the page's filter, for `CatalogSearch`.
    Callback<void(const Shared<TavlocoreFilterInstance>&)> onSearchTapped{};
    /// The filter has been turned to the favourites, so a results page opened now lists them.
    Callback<void()> onFavoritesTapped{};
    Callback<void()> onPreferencesTapped{};
    /// Without it the catalog shows no planner banner.
    Callback<void()> onLaunchMealPlanner{};
    Callback<void()> onMealsInBasketButtonTapped{};
};

struct CatalogSlots {
    TypeSafeCatalogToolbar catalogToolbar;
    TypeSafeCatalogToolbar resultsToolbar;
    TypeSafeMealPlannerCTA mealPlannerCTA;
    /// The templates of a view of its own, which every copy of the slots shares.
    Shared<MealsInBasketButtonParametersProtocol> mealsInBasketButton;
};

/// What the catalog page and the results page share. Each page keeps a copy.
struct CatalogParametersProtocol : CatalogSlots {
    CatalogActions actions{};

    CatalogParametersProtocol(CatalogSlots templates, CatalogActions actions)
        : CatalogSlots(std::move(templates))
        , actions(std::move(actions)) {}

    /// Leaving the parameters out of a page is a mistake, told as the page's argument rather than as its first slot.
    template <class Missing = CatalogParametersProtocol>
    CatalogParametersProtocol() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }
};

struct CatalogViewConfig {
    /// Where the button floats over the list.
    Alignment mealsInBasketButtonAlignment{};
    double minimumToolbarHeight = 0;
    /// The height before any scrolling.
    double maximumToolbarHeight = 0;
};

} // namespace tavlo
