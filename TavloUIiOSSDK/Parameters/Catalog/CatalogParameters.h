#pragma once

#include "TavloUIiOSSDK/Parameters/Catalog/MealsInBasketButtonParameters.h"
#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"

namespace tavlo::ui {

/// The slots, with the button's two templates in one object, which every copy of the options shares with the
/// parameters made from them.
struct CatalogViewOptions : CatalogSlots {
    /// An argument left out is a mistake, whose first error names the template that it needs.
    CatalogViewOptions(TypeSafeCatalogToolbar catalogToolbar = {}, TypeSafeCatalogToolbar resultsToolbar = {},
        TypeSafeMealPlannerCTA mealPlannerCTA = {},
        const TypeSafeMealsInBasketButtonSuccess& mealsInBasketButtonSuccess = {},
        const TypeSafeEmpty& mealsInBasketButtonEmpty = {})
        : CatalogSlots{std::move(catalogToolbar), std::move(resultsToolbar), std::move(mealPlannerCTA),
              share<MealsInBasketButtonParameters>(mealsInBasketButtonSuccess, mealsInBasketButtonEmpty)} {}
};

struct CatalogParameters : CatalogParametersProtocol {
    CatalogParameters(CatalogActions actions, const CatalogViewOptions& viewOptions)
        : CatalogParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
