#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/MyBasket/MyMealRecipeCardSlot.h"

namespace tavlo {

class MyMealVM;

struct MyMealsActions {
    /// Leads from an empty basket to the catalog.
    Action onNoResultsRedirect;
    std::function<void(const std::string& recipeId)> onShowRecipeDetails;
    /// To add a product on its own, so it is never given an entry.
    std::function<void(const std::optional<std::string>& basketEntryId)> openItemSelector;
};

struct MyMealsParametersProtocol {
    TypeSafeBaseTitle title;
    TypeSafeBaseButton itemSelectorCTA;
    TypeSafeMyMealRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    MyMealsActions actions;
};

/// The basket by recipes.
class TAVLO_API MyMeals {
public:
    /// Each value brings a new model.
    MyMeals(std::shared_ptr<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
        CatalogRecipesListGridConfig gridConfig);

    View body(Context& context) const;

private:
    friend struct MyBasket;

    MyMeals(std::shared_ptr<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
        CatalogRecipesListGridConfig gridConfig, std::shared_ptr<MyMealVM> myMealsViewModel);

    View successContent(const List<TavlocoreRecipe>& recipes) const;

    std::shared_ptr<const MyMealsParametersProtocol> params_;
    BaseViewsProtocol baseViews_;
    CatalogRecipesListGridConfig gridConfig_;
    std::shared_ptr<MyMealVM> myMealsViewModel_;
};

} // namespace tavlo
