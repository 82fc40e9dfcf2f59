#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/PlannerBasket/BasketProductSlot.h"
#include "TavloiOSSDK/PlannerBasket/BasketRecipeOverviewSlot.h"
#include "TavloiOSSDK/RecipeDetails/NotInBasketSlot.h"

namespace tavlo {

class TavlocoreMealPlannerBasketPreviewRecipeRowViewModel;

/// The measures of the planner's basket.
struct BasketRecipesGridConfig {
    /// Padding on every side of each recipe, so neighbours are twice its height apart.
    Size recipeSpacing{};
    /// The same for each product.
    Size productSpacing{};
    /// For the overview's template, and for the one that stands in while it loads.
    Size recipeOverviewDimensions{};
    double heightOfFooter = 0;
    bool isExpandable = false;
};

struct BasketRecipeActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    Callback<void(const std::string& ingredientId)> onReplaceProduct{};
};

struct BasketRecipeSlots {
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

struct BasketRecipeParametersProtocol : BasketRecipeSlots {
    BasketRecipeActions actions{};
};

/// A planned recipe in the basket. It opens on its products, and on the ingredients that stay out of the basket.
struct TAVLO_API ExpandableBasketRecipe {
    Shared<const BasketRecipeParametersProtocol> params;
    /// The row stays with the model that it had when it took its place.
    std::shared_ptr<TavlocoreMealPlannerBasketPreviewRecipeRowViewModel> recipeRowViewModel{};
    BasketRecipesGridConfig gridConfig{};

    View body(Context& context) const;
};

} // namespace tavlo
