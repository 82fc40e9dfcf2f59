#include "TavloiOSSDK/Catalog/Internal/CatalogRecipesList.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/RecipeCard/Internal/RecipeCards.h"

namespace tavlo {

View CatalogRecipesList::body(Context& context) const {
    const auto model = context.observe(recipePageViewModel);
    const auto cell = [model, insets = gridInsets(gridConfig.spacing)](View card) {
        return std::move(card) | insets | onAppear([model] { model->loadPage(); });
    };
    const auto grid = VStack(
        params->title.content({.title = title, .subtitle = subtitle.value_or("")}),
        LazyVGrid({.columns = gridConfig.numberOfColumns},
            recipeCards(model->recipes.get(), *params, gridConfig.recipeCardDimensions, cell)),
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
