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

/// The grid of a results page.
struct CatalogRecipesListParametersProtocol {
    TypeSafeBaseTitle title;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    TypeSafeCatalogRecipesListNoResults noResults;
    /// In place of the grid at first, and below it while a further page is on its way.
    TypeSafeLoading loading;
    CatalogRecipesListActions actions{};
};

} // namespace tavlo
