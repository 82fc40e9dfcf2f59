#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/RecipeDetails/NotInBasketSlot.h"
#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"
#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo {

struct RecipeDetailsActions {
    /// The shopper closed the header, or goes on shopping with nothing left to add.
    Callback<void()> onClosed{};
    Callback<void(const Ref<TavlocoreSponsor>&)> onSponsorDetailsTapped{};
    /// The page never calls it.
    Callback<void()> onContinueToBasket{};
    /// Asks for the item selector, with the id of an ingredient. The page keeps its model running beneath it.
    Callback<void(const std::string&)> onReplaceProduct{};
};

struct RecipeDetailsSlots {
    TypeSafeRecipeDetailsHeader header;
    /// Drawn once for each sponsor.
    TypeSafeRecipeDetailsSponsor sponsor;
    TypeSafeRecipeDetailsSelectedControl selectedControl;
    /// Above the products of the shopping tab.
    TypeSafeBaseTitle numberOfIngredientsTitle;
    TypeSafeRecipeDetailsIngredients ingredients;
    TypeSafeRecipeDetailsSteps steps;
    TypeSafeRecipeDetailsFooter footer;
    TypeSafeBaseButton ingredientsAtHomeToggleButton;
    TypeSafeBaseButton unavailableIngredientsToggleButton;
    TypeSafeNotInBasketProduct ingredientsAtHome;
    TypeSafeNotInBasketProduct unavailableIngredients;
};

struct RecipeDetailsParametersProtocol : RecipeDetailsSlots {
    RecipeDetailsActions actions{};
};

/// The page of one recipe: what to buy for it, and how to cook it.
struct RecipeDetails {
    /// Not null.
    Shared<const RecipeDetailsParametersProtocol> params;
    /// Not null.
    Shared<const RecipeDetailsProductProtocol> productParams;
    BaseViewsProtocol baseViews;
    /// Read until a recipe is loaded. To show another after that, give the page a new `id`.
    std::string recipeId{};
    bool isTavloRecipe = true;
    /// Cook-only mode: no shopping tab, and a price per person in the footer.
    bool isForMealPlanner = false;

    TAVLO_API View body(Context& context) const;
};

} // namespace tavlo
