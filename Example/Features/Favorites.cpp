/*
 * Builds the page of liked recipes and a start screen that opens it with likes in place. The page
 * gives the SDK's favorites view its actions, templates and grid; a tap on a card and a tap on its
 * call to action lead to the same recipe details. The start screen selects the tab rather than
 * pushing the page.
 */
#include "Example/Features/Favorites.h"

#include "Example/App/BaseViews.h"
#include "Example/App/NoRecipes.h"
#include "Example/App/RecipesGrid.h"
#include "Example/App/SampleRecipes.h"
#include "Example/Features/Details.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FavoritesParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"

namespace example {
namespace {

// Flips the like of recipes 0, 4, 8 and so on, so ten samples give three flips. This comes before
// the tab is selected; with no samples the tab just opens.
void openWithSomeLikes(Navigation& navigation) {
    const InstantAnswers instant;
    const auto recipes = sampleRecipes();
    for (std::size_t index = 0; index < recipes.size(); index += 4) {
        TavlocoreLikeButtonViewModelFactory().instantiateKey(recipes[index]->id)->toggleLike();
    }
    navigation.select(Tab::favorites);
}

} // namespace

Page favoritesPage(const Navigator& navigator) {
    const FavoritesActions actions{
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onNoResultsRedirect = navigator.selects(Tab::recipes),
        .onRecipeCallToActionTapped = navigator.opens(recipeDetailsPage),
    };
    const FavoritesViewOptions templates{
        // The tab already says what the page holds.
        .title = TavloFavoritesTitle(),
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    const Favorites page({
        .params = share<FavoritesParameters>(actions, templates),
        .baseViews = pageViews(NoRecipes()),
        .gridConfig = recipesGrid(6),
    });
    const auto content = page | padding(Edge::top | Edge::horizontal, dimension().mPadding);
    return {.title = "Liked", .content = content, .dependsOnWidth = true};
}

StartScreens favoritesScreens() {
    return {{"favorites", openWithSomeLikes}};
}

} // namespace example
