#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListNoResults.h"
#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"

namespace tavlo {

struct CatalogRecipesListActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    /// The no-results template offers a way back to the recipes.
    Callback<void()> onNoResultsRedirect{};
    Callback<void(const std::string& recipeId)> onRecipeCallToActionTapped{};
};

struct CatalogRecipesListSlots {
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    TypeSafeBaseTitle title;
    TypeSafeCatalogRecipesListNoResults noResults;
    /// In place of the grid at first, and below it while a further page is on its way.
    TypeSafeLoading loading;
};

/// The grid of a results page.
struct CatalogRecipesListParametersProtocol : CatalogRecipesListSlots {
    CatalogRecipesListActions actions{};
};

} // namespace tavlo
