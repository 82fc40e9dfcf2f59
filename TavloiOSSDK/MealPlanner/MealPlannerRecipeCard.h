#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "tavlocore/Records/Recipe.h"

namespace tavlo {

struct MealPlannerRecipeCardParameters {
    Size recipeCardDimensions{};
    /// Never null.
    Ref<TavlocoreRecipe> recipe{};
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
    Action onRemoveRecipeFromMealPlanner{};
    Action onReplaceRecipeFromMealPlanner{};
};
template <class T>
concept MealPlannerRecipeCardProtocol = Template<T, MealPlannerRecipeCardParameters>;
using TypeSafeMealPlannerRecipeCard = Slot<MealPlannerRecipeCardParameters>;

/// A planned recipe, fetched when the card comes on screen. One that cannot be had leaves the card blank.
/// It keeps its recipe while it keeps its place, so a card that may be given another needs `recipeId` as its identity.
struct TAVLO_API MealPlannerRecipeCard {
    std::string recipeId{};
    TypeSafeMealPlannerRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    Size recipeCardDimensions{};
    // Handed to the template as they are.
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
    Action onRemoveRecipeFromMealPlanner{};
    Action onReplaceRecipeFromMealPlanner{};

    View body(Context& context) const;
};

} // namespace tavlo
