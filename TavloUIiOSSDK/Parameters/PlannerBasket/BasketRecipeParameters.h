#pragma once

#include "TavloiOSSDK/PlannerBasket/ExpandableBasketRecipe.h"

namespace tavlo::ui {

struct BasketRecipeViewOptions {
    TypeSafeBasketRecipeOverview recipeOverview;
    TypeSafeRecipeCardLoading recipeOverviewLoading;
    TypeSafeBasketProduct basketProduct;
    TypeSafeBaseButton ingredientsAtHomeToggleButton;
    TypeSafeBaseButton removedIngredientsToggleButton;
    TypeSafeBaseButton unavailableIngredientsToggleButton;
    TypeSafeNotInBasketProduct ingredientsAtHome;
    TypeSafeNotInBasketProduct removedIngredients;
    TypeSafeNotInBasketProduct unavailableIngredients;
};

struct BasketRecipeParameters : BasketRecipeParametersProtocol {
    BasketRecipeParameters(BasketRecipeActions actions, const BasketRecipeViewOptions& viewOptions)
        : BasketRecipeParametersProtocol{
              .recipeOverview = viewOptions.recipeOverview,
              .recipeOverviewLoading = viewOptions.recipeOverviewLoading,
              .basketProduct = viewOptions.basketProduct,
              .ingredientsAtHomeToggleButton = viewOptions.ingredientsAtHomeToggleButton,
              .removedIngredientsToggleButton = viewOptions.removedIngredientsToggleButton,
              .unavailableIngredientsToggleButton = viewOptions.unavailableIngredientsToggleButton,
              .ingredientsAtHome = viewOptions.ingredientsAtHome,
              .removedIngredients = viewOptions.removedIngredients,
              .unavailableIngredients = viewOptions.unavailableIngredients,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
