/*
 * Shows one listing of recipes with its title, and pages through it as the shopper scrolls. `body`
 * marks the ids at the end of the loaded recipes, and the cards with those ids call `loadPage` on
 * the model when they appear. The new recipes then move the marked end further down.
 */
#include "TavloiOSSDK/Catalog/Internal/CatalogRecipesList.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"

#include <algorithm>
#include <set>

namespace tavlo {

View CatalogRecipesList::body(Context& context) const {
    const auto model = context.observe(recipePageViewModel);
    // Nulls go first, because the loop below dereferences each entry.
    auto recipes = withoutNulls(model->recipes.get());
    // Only the last rows ask for more, so that a page is fetched once the shopper nears its end.
    const auto lastRows = std::size_t(std::clamp<std::int64_t>(gridConfig.numberOfColumns, 1, 1000)) * 2;
    std::set<std::string> last;
    // Two columns make `lastRows` 4, so of 11 recipes the last 4 are marked. A repeated id counts
    // once, and a list with fewer ids is marked whole.
    for (auto recipe = recipes.rbegin(); recipe != recipes.rend() && last.size() < lastRows; ++recipe) {
        last.insert((*recipe)->id);
    }
    const auto cell = [model, insets = gridInsets(gridConfig.spacing), last](View card, const TavlocoreRecipe& recipe) {
        auto inset = std::move(card) | insets;
        // Each marked card asks when it appears, so one scroll can call `loadPage` several times.
        if (!last.contains(recipe.id)) return inset;
        return std::move(inset) | onAppear([model] { model->loadPage(); });
    };
    // The recipes are moved away here, so the ids must be collected before this.
    const auto grid = VStack(
        params->title.content({.title = title, .subtitle = subtitle.value_or("")}),
        LazyVGrid({.columns = gridConfig.numberOfColumns},
            recipeCards(std::move(recipes), *params, gridConfig.recipeCardDimensions, cell)),
        when(model->isFetchingNewPage.get(), params->loading.content({})));
    return UIStateWrapperView{
        .uiState = fieldOf(model->state.get(), &TavlocoreRecipesPageContractState::recipes),
        .loadingView = params->loading.content({}),
        .emptyView = params->noResults.content({
            .catalogContent = catalogContent,
            .searchText = filterInstance->viewModel->currentState().searchString.value_or(""),
            .onNoResultsRedirect = params->actions.onNoResultsRedirect,
        }),
        .successView = grid,
    };
}

} // namespace tavlo
