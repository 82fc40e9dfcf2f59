#pragma once

#include "TavloUIiOSSDK/Parameters/Catalog/MealsInBasketButtonParameters.h"
#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"

namespace tavlo::ui {

struct CatalogViewOptions {
    TypeSafeCatalogToolbar catalogToolbar;
    TypeSafeCatalogToolbar resultsToolbar;
    TypeSafeMealPlannerCTA mealPlannerCTA;
    /// Shared by every copy of the options, and by the parameters made from them.
    Shared<MealsInBasketButtonParameters> mealsInBasketButton;

    CatalogViewOptions(TypeSafeCatalogToolbar catalogToolbar, TypeSafeCatalogToolbar resultsToolbar,
        TypeSafeMealPlannerCTA mealPlannerCTA, const TypeSafeMealsInBasketButtonSuccess& mealsInBasketButtonSuccess,
        const TypeSafeEmpty& mealsInBasketButtonEmpty)
        : catalogToolbar(std::move(catalogToolbar))
        , resultsToolbar(std::move(resultsToolbar))
        , mealPlannerCTA(std::move(mealPlannerCTA))
        , mealsInBasketButton(
              share<MealsInBasketButtonParameters>(mealsInBasketButtonSuccess, mealsInBasketButtonEmpty)) {}
};

struct CatalogParameters : CatalogParametersProtocol {
    CatalogParameters(CatalogActions actions, const CatalogViewOptions& viewOptions)
        : CatalogParametersProtocol{
              .catalogToolbar = viewOptions.catalogToolbar,
              .resultsToolbar = viewOptions.resultsToolbar,
              .mealPlannerCTA = viewOptions.mealPlannerCTA,
              .mealsInBasketButton = viewOptions.mealsInBasketButton,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
