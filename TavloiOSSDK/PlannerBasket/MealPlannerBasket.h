#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/PlannerBasket/ExpandableBasketRecipe.h"

namespace tavlo {

struct MealPlannerBasketFooterParamaters {
    /// Of the band that the list leaves free.
    double footerHeight = 0;
    double totalPrice = 0;
    bool isLoading = false;
    Action onNavigateToRecap{};
    Action onNavigateToBasket{};
};
template <class T>
concept MealPlannerBasketFooterProtocol = Template<T, MealPlannerBasketFooterParamaters>;
using TypeSafeMealPlannerBasketFooter = Slot<MealPlannerBasketFooterParamaters>;

/// Both go to the footer's template, which chooses what it offers.
struct MealPlannerBasketActions {
    Callback<void()> onNavigateToRecap{};
    Callback<void()> onNavigateToBasket{};
};

struct MealPlannerBasketSlots {
    TypeSafeMealPlannerBasketFooter footer;
};

struct MealPlannerBasketParametersProtocol : MealPlannerBasketSlots {
    MealPlannerBasketActions actions{};
};

/// The page that lists the planned recipes, once the plan has gone into the basket.
struct TAVLO_API MealPlannerBasket {
    Shared<const MealPlannerBasketParametersProtocol> params;
    Shared<const BasketRecipeParametersProtocol> basketRecipesParams;
    BaseViewsProtocol baseViews;
    BasketRecipesGridConfig gridConfig{};

    View body(Context& context) const;
};

} // namespace tavlo
