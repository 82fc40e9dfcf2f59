#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetails.h"

namespace tavlo::ui {

struct RecipeDetailsViewOptions {
    TypeSafeRecipeDetailsHeader header;
    TypeSafeRecipeDetailsSponsor sponsor;
    TypeSafeRecipeDetailsSelectedControl selectedControl;
    TypeSafeBaseTitle numberOfIngredientsTitle;
    TypeSafeRecipeDetailsIngredients ingredients;
    TypeSafeRecipeDetailsSteps steps;
    TypeSafeRecipeDetailsFooter footer;
    TypeSafeBaseButton ingredientsAtHomeToggleButton;
    TypeSafeBaseButton unavailableIngredientsToggleButton;
    TypeSafeNotInBasketProduct ingredientsAtHome;
    TypeSafeNotInBasketProduct unavailableIngredients;
};

struct RecipeDetailParameters : RecipeDetailsParametersProtocol {
    RecipeDetailParameters(RecipeDetailsActions actions, const RecipeDetailsViewOptions& viewOptions)
        : RecipeDetailsParametersProtocol{
              .header = viewOptions.header,
              .sponsor = viewOptions.sponsor,
              .selectedControl = viewOptions.selectedControl,
              .numberOfIngredientsTitle = viewOptions.numberOfIngredientsTitle,
              .ingredients = viewOptions.ingredients,
              .steps = viewOptions.steps,
              .footer = viewOptions.footer,
              .ingredientsAtHomeToggleButton = viewOptions.ingredientsAtHomeToggleButton,
              .unavailableIngredientsToggleButton = viewOptions.unavailableIngredientsToggleButton,
              .ingredientsAtHome = viewOptions.ingredientsAtHome,
              .unavailableIngredients = viewOptions.unavailableIngredients,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
