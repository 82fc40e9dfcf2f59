#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/MyBasket/MyMealRecipeCardSlot.h"

namespace tavlo {

class MyMealVM;

struct MyMealsActions {
    /// Leads from an empty basket to the catalog.
    Callback<void()> onNoResultsRedirect{};
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    /// To add a product on its own, so it is never given an entry.
    Callback<void(const std::optional<std::string>& basketEntryId)> openItemSelector{};
};

struct MyMealsSlots {
    TypeSafeBaseTitle title;
    TypeSafeBaseButton itemSelectorCTA;
    TypeSafeMyMealRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct MyMealsParametersProtocol : MyMealsSlots {
    MyMealsActions actions{};
};

/// The basket by recipes.
class TAVLO_API MyMeals {
public:
    /// Each value brings a new model.
    MyMeals(Shared<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
        CatalogRecipesListGridConfig gridConfig);
    /// Leaving the grid configuration out is a mistake, told in the host's words rather than as no matching
    /// constructor.
    template <class Missing = CatalogRecipesListGridConfig>
    MyMeals(Shared<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews)
        : MyMeals(std::move(params), std::move(baseViews), Missing()) {}

    View body(Context& context) const;

protected:
    MyMeals(Shared<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
        CatalogRecipesListGridConfig gridConfig, std::shared_ptr<MyMealVM> myMealsViewModel);

private:
    View successContent(const List<TavlocoreRecipe>& recipes) const;

    Shared<const MyMealsParametersProtocol> params_;
    BaseViewsProtocol baseViews_;
    CatalogRecipesListGridConfig gridConfig_;
    std::shared_ptr<MyMealVM> myMealsViewModel_;
};

} // namespace tavlo
