#pragma once

#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCard.h"

namespace tavlo {

/// Wraps a card, knowing its recipe.
using RecipeCell = std::function<View(View card, const TavlocoreRecipe& recipe)>;

/// A card for each recipe, with the templates and the callbacks that a page's `params` hold now. Each card fetches its
/// recipe by id, and is wrapped in `cell`.
ForEach recipeCards(List<TavlocoreRecipe> recipes, const auto& params, Size size, RecipeCell cell) {
    const auto row = [params, size, cell = std::move(cell)](const auto& recipe) {
        const CatalogRecipeCard card{
            .recipeId = recipe->id,
            .recipeCardDimensions = size,
            .cardTemplate = params.recipeCard,
            .loadingTemplate = params.recipeCardLoading,
            .onShowRecipeDetails = params.actions.onShowRecipeDetails,
            .onCallToAction = params.actions.onRecipeCallToActionTapped,
        };
        return cell(card, *recipe);
    };
    return {withoutNulls(std::move(recipes)), &TavlocoreRecipe::id, row};
}

ForEach recipeCards(List<TavlocoreRecipe> recipes, const auto& params, Size size, Modifier cell = std::identity()) {
    return recipeCards(std::move(recipes), params, size,
        RecipeCell([cell = std::move(cell)](View card, const TavlocoreRecipe&) { return cell(std::move(card)); }));
}

/// Insets a view by a grid's spacing: its width on the left and the right, its height above and below.
inline Modifier gridInsets(Size spacing) {
    const auto [width, height] = spacing;
    return padding(EdgeInsets{.top = height, .leading = width, .bottom = height, .trailing = width});
}

} // namespace tavlo
