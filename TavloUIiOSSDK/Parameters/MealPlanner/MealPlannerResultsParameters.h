#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerResults.h"

namespace tavlo::ui {

struct MealPlannerResultsViewOptions {
    TypeSafeMealPlannerResultsToolbar toolbar;
    TypeSafeMealPlannerResultsFooter footer;
    TypeSafeMealPlannerRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    TypeSafeMealPlannerRecipePlaceholder placeholder;
    TypeSafeMealPlannerResultsEmpty emptyResults;
};

struct MealPlannerResultsParameters : MealPlannerResultsParametersProtocol {
    MealPlannerResultsParameters(MealPlannerResultsActions actions, const MealPlannerResultsViewOptions& viewOptions)
        : MealPlannerResultsParametersProtocol{
              .toolbar = viewOptions.toolbar,
              .footer = viewOptions.footer,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .placeholder = viewOptions.placeholder,
              .emptyResults = viewOptions.emptyResults,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
