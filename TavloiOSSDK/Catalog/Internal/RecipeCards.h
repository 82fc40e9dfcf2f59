#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCard.h"

namespace tavlo {

/// A card for each recipe, with the templates and the callbacks that a page's `params` hold now. Each card fetches its
/// recipe by id, and is wrapped in `cell`.
ForEach recipeCards(List<TavlocoreRecipe> recipes, const auto& params, const CatalogRecipesListGridConfig& gridConfig,
    Modifier cell = std::identity()) {
    const auto card = [params, size = gridConfig.recipeCardDimensions, cell = std::move(cell)](const auto& recipe) {
        return cell(CatalogRecipeCard{
            .recipeId = recipe->id,
            .recipeCardDimensions = size,
            .cardTemplate = params.recipeCard,
            .loadingTemplate = params.recipeCardLoading,
            .onShowRecipeDetails = params.actions.onShowRecipeDetails,
            .onCallToAction = params.actions.onRecipeCallToActionTapped,
        });
    };
    return {std::move(recipes), &TavlocoreRecipe::id, card};
}

/// Insets a view by the grid's spacing.
inline Modifier gridInsets(const CatalogRecipesListGridConfig& gridConfig) {
    const auto [width, height] = gridConfig.spacing;
    return padding(EdgeInsets{.top = height, .leading = width, .bottom = height, .trailing = width});
}

} // namespace tavlo
