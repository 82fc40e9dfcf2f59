#pragma once

#include "TavloiOSSDK/MyBasket/MyMeals.h"

namespace tavlo::ui {

struct MyMealsViewOptions {
    TypeSafeBaseTitle title;
    TypeSafeBaseButton itemSelectorCTA;
    TypeSafeMyMealRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

/// The options of the list inside the basket page, for a host that keeps them apart: `MyMealsViewOptions(nested)`.
struct NestedMyMealsViewOptions {
    TypeSafeBaseTitle title;
    TypeSafeBaseButton itemSelectorCTA;
    TypeSafeMyMealRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;

    explicit operator MyMealsViewOptions() const { return {title, itemSelectorCTA, recipeCard, recipeCardLoading}; }
};

struct MyMealsParameters : MyMealsParametersProtocol {
    MyMealsParameters(MyMealsActions actions, const MyMealsViewOptions& viewOptions)
        : MyMealsParametersProtocol{
              .title = viewOptions.title,
              .itemSelectorCTA = viewOptions.itemSelectorCTA,
              .recipeCard = viewOptions.recipeCard,
              .recipeCardLoading = viewOptions.recipeCardLoading,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
