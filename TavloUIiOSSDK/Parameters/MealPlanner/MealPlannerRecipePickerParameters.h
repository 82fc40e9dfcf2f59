#pragma once

#include "TavloiOSSDK/MealPlanner/MealPlannerRecipePicker.h"

namespace tavlo::ui {

struct MealPlannerRecipePickerViewOptions {
    TypeSafeSearch search;
    TypeSafeCatalogRecipesListNoResults noResults;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct MealPlannerRecipePickerParameters : MealPlannerRecipePickerParametersProtocol {
    MealPlannerRecipePickerParameters(MealPlannerRecipePickerActions actions,
        const MealPlannerRecipePickerViewOptions& viewOptions)
        : MealPlannerRecipePickerParametersProtocol{
              .search = viewOptions.search,
              .noResults = viewOptions.noResults,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
