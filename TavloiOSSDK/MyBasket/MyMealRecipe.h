#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/MyMealRecipeCardSlot.h"

namespace tavlo {

/// A row of `MyMeals`. It follows its recipe's guests, price and products through a model of its own.
class TAVLO_API MyMealRecipe {
public:
    View body(Context& context) const;

protected:
    MyMealRecipe(TypeSafeMyMealRecipeCard recipeCard, TypeSafeRecipeCardLoading recipeCardLoading,
        Ref<TavlocoreRecipe> recipe, Size recipeCardDimensions,
        std::function<void(const std::string& recipeId)> onShowRecipeDetails);

private:
    TypeSafeMyMealRecipeCard recipeCard_;
    TypeSafeRecipeCardLoading recipeCardLoading_;
    Ref<TavlocoreRecipe> recipe_;
    Size recipeCardDimensions_;
    std::function<void(const std::string& recipeId)> onShowRecipeDetails_{};
};

} // namespace tavlo
