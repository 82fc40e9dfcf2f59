#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/MyMealRecipeCardSlot.h"

namespace tavlo {

/// One recipe of the basket. It follows its guests, price and products through a model of its own.
struct MyMealRecipe {
    TypeSafeMyMealRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    Ref<TavlocoreRecipe> recipe;
    Size recipeCardDimensions;
    std::function<void(const std::string& recipeId)> onShowRecipeDetails;

    View body(Context& context) const;
};

} // namespace tavlo
