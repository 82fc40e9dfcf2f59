/*
 * Draws the liked recipes as a grid of cards under a title. `body` observes the model, turns its
 * recipes into cards, and lets the state of the same model decide whether that grid or a base view
 * is shown.
 */
#include "TavloiOSSDK/Catalog/Favorites.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/ViewModels/Internal/FavoritesVM.h"

namespace tavlo {

Favorites::Favorites(Arguments arguments)
    : arguments_(std::move(arguments))
    , favoritesViewModel_(std::make_shared<FavoritesVM>()) {}

View Favorites::body(Context& context) const {
    const auto model = context.observe(favoritesViewModel_);
    const auto& params = *arguments_.params;
    const auto& texts = Localization::favorites();

    const auto cards =
        recipeCards(model->favorites, params, gridConfig().recipeCardDimensions, gridInsets(gridConfig().spacing));
    // Each card brings its own insets, so the grid adds no spacing.
    const auto grid = ScrollView(
        params.title.content({.title = texts.title().localised(), .subtitle = texts.goToCatalog().localised()}),
        LazyVGrid({.columns = gridConfig().numberOfColumns, .spacing = 0}, cards));
    // This state picks the view, not the number of cards built above.
    const auto state = fieldOf(model->state.get(), &TavlocoreFavoritePageContractState::favoritesRecipes);
    return overBackground(arguments_.baseViews.background,
        stateContent(arguments_.baseViews, state, grid, params.actions.onNoResultsRedirect) | runsWhileShown(model));
}

} // namespace tavlo
