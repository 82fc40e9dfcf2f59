/*
 * Builds the page that lists recipes, either those of one category or what the catalog's filter
 * lets through. Both kinds go through categoryPage, and resultsPage calls it with nothing set.
 * Whether an id is present decides the title template and the toolbar. The parameters are
 * completed first, then shared by the kit's page and by the meals button stacked beneath it.
 */
#include "Example/Features/Results.h"

#include "Example/App/BaseViews.h"
#include "Example/App/NoRecipes.h"
#include "Example/App/RecipesGrid.h"
#include "Example/Features/Catalog.h"
#include "Example/Features/Details.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogRecipesListParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogToolbars.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloiOSSDK/Catalog/CatalogResults.h"

namespace example {
namespace {

/// The results toolbar's buttons in their compact row. A category's title stands over its recipes instead, as the
/// catalog's rows show it.
struct CategoryToolbar {
    // Works on a copy, so the caller's parameters stay as they were. The constant binding holds
    // the element at its minimum height, whatever height the original binding carries.
    View content(const CatalogToolbarParameters& params) const {
        auto compact = params;
        compact.currentElementHeight = Binding<double>::constant(params.minimumHeight);
        return TavloCatalogResultsToolbar().content(compact);
    }
};

} // namespace

Page categoryPage(const Navigator& navigator, const OptionalText& id, const OptionalText& title,
    const OptionalText& subtitle) {
    const CatalogRecipesListActions actions{
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onNoResultsRedirect = navigator.selects(Tab::recipes),
        .onRecipeCallToActionTapped = navigator.opens(recipeDetailsPage),
    };
    const CatalogRecipesListViewOptions templates{
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
        // Elsewhere the results toolbar shows the title.
        .title = id ? TypeSafeBaseTitle(TavloCatalogPackageTitle()) : TypeSafeBaseTitle(EmptyTitleView()),
        .noResults = NoRecipes(),
        .loading = TavloGeneralLoading(),
    };
    // The toolbar has to be swapped before params goes into the page below.
    auto params = catalogParameters(navigator, Then::goBack);
    if (id) params.resultsToolbar = CategoryToolbar();
    const CatalogResults page({
        .params = params,
        .recipesListParams = share<CatalogRecipesListParameters>(actions, templates),
        .baseViews = pageViews(),
        .categoryId = id,
        .title = title,
        .categorySubtitle = subtitle,
        .usesPreferences = true,
        .gridConfig = recipesGrid(),
        .viewConfig = catalogViewConfig(subtitle.has_value()),
    });
    // The page's own floating button would cover the last row's prices, so the app places one below the grid.
    const MealsInBasketButton meals(params.mealsInBasketButton, params.actions.onMealsInBasketButtonTapped);
    // The negative padding takes mPadding off the button's space above and below, which leaves
    // more height to the grid.
    const auto content = VStack({.spacing = 0}, page, meals | padding(Edge::vertical, -dimension().mPadding));
    // The grid's measures are taken once, here, so dependsOnWidth lets Navigation::fitToWindow
    // build the page again for another width.
    return {.title = "Recipes", .content = content, .dependsOnWidth = true};
}

Page resultsPage(const Navigator& navigator) {
    return categoryPage(navigator, std::nullopt, std::nullopt, std::nullopt);
}

// Pushing goes through top(), so a tab must already be selected when this screen opens.
StartScreens resultsScreens() {
    return {{"results", [](Navigation& navigation) { navigation.top().push(resultsPage); }}};
}

} // namespace example
