#pragma once

#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Records/Recipe.h"

namespace tavlo {

struct MyMealRecipeCardParameters {
    Size recipeCardDimensions{};
    /// Never null.
    Ref<TavlocoreRecipe> recipe{};
    std::int64_t numberOfGuests = 0;
    /// For all its guests.
    double recipePrice = 0;
    /// Of those that are in the basket.
    std::int64_t numberOfProductsInRecipe = 0;
    /// True from the shopper's request until the recipe has gone.
    bool isDeleting = false;
    Action onDeleteRecipe{};
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
};
template <class T>
concept MyMealRecipeCardProtocol = Template<T, MyMealRecipeCardParameters>;
using TypeSafeMyMealRecipeCard = Slot<MyMealRecipeCardParameters>;

} // namespace tavlo
