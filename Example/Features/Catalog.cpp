/*
 * Builds the catalog page, for the front of the catalog or for one category, and the parameters
 * that listings of results share with it. Both kinds of page come from categoryCatalogPage, which
 * catalogPage calls without a category. Taps leave through callbacks made from the navigator. The
 * value of Then goes along to the filters and search pages and also decides whether the planner's
 * banner is shown.
 */
#include "Example/Features/Catalog.h"

#include "Example/App/BaseViews.h"
#include "Example/App/InstantAnswers.h"
#include "Example/Features/Details.h"
#include "Example/Features/Planner.h"
#include "Example/Features/Preferences.h"
#include "Example/Features/Results.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogPackageRowParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogToolbars.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealPlannerCallToAction.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealsInBasketButtonSuccess.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloiOSSDK/Catalog/CatalogView.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"

namespace example {

void openOnFirstCategory(const Navigator& navigator) {
    const auto packages = [] {
        // With instant answers the categories are there as soon as the state is read. The guard
        // ends with the lambda, so the page pushed below loads at the usual pace again.
        const InstantAnswers instant;
        return successData(TavlocoreCatalogViewModel().currentState().categories);
    }();
    // Nothing is pushed when the categories did not load, when there are none or when the first is
    // null.
    if (!packages || packages->empty() || !packages->front()) return;
    const auto& package = *packages->front();
    // A package without attributes still opens, with an empty title.
    const auto title = package.attributes ? package.attributes->title : "";
    navigator.push(categoryCatalogPage, package.id, title);
}

Page catalogPage(const Navigator& navigator) {
    return categoryCatalogPage(navigator, std::nullopt, std::nullopt);
}

Page categoryCatalogPage(
    const Navigator& navigator, const std::optional<std::string>& categoryId, const std::optional<std::string>& title) {
    // A tap on a recipe's card and one on its button both lead to the details.
    const CatalogPackageRowActions actions{
        .onOpenRecipePackage = navigator.opens(categoryPage),
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onRecipeCallToActionTapped = navigator.opens(recipeDetailsPage),
    };
    const CatalogPackageRowViewOptions templates{
        .callToAction = TavloCatalogPackageCTA(),
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    // The cards in these rows have a fixed size of 244 by 280, unlike those of recipesGrid, which
    // fill their column.
    const CatalogView page({
        .params = catalogParameters(navigator, Then::showResults),
        .catalogPackageRowParams = share<CatalogPackageRowParameters>(actions, templates),
        .baseViews = pageViews(TavloCatalogEmpty()),
        .categoryId = categoryId,
        .title = title,
        .usesPreferences = true,
        .gridConfig = {1, {8, 0}, {244, 280}, /*recipeCardFillMaxWidth=*/false},
        .viewConfig = catalogViewConfig(/*hasSubtitle=*/false),
    });
    return {"Recipes", page};
}

CatalogParameters catalogParameters(const Navigator& navigator, Then then) {
    // The lambdas copy the navigator and `then`, because they run on later taps, when the
    // reference passed in may be gone. Preferences are presented, while the other pages are pushed
    // or reached by a change of tab.
    const CatalogActions actions{
        .onFiltersTapped = [=](const Filter& filter) { navigator.push(filtersPage, filter, then); },
        .onSearchTapped = [=](const Filter& filter) { navigator.push(searchPage, filter, then); },
        .onFavoritesTapped = navigator.opens(resultsPage),
        .onPreferencesTapped = navigator.presents(preferencesPage),
        .onLaunchMealPlanner = navigator.opens(plannerPage),
        .onMealsInBasketButtonTapped = navigator.selects(Tab::basket),
    };
    // The planner's banner belongs to the front of the catalog, not to a listing.
    const auto banner = then == Then::showResults ? TypeSafeMealPlannerCTA(TavloMealPlannerCallToAction())
                                                  : TypeSafeMealPlannerCTA(DefaultMealPlannerCTA());
    const CatalogViewOptions templates(TavloCatalogToolbar{}, TavloCatalogResultsToolbar{}, banner,
        TavloMealsInBasketButtonSuccess{}, DefaultEmptyView{});
    return {actions, templates};
}

StartScreens catalogScreens() {
    // The app already starts on the catalog, so no tab is selected first and the category is
    // pushed on whatever is on top.
    return {{"catalog-category", [](Navigation& navigation) { openOnFirstCategory(navigation.top()); }}};
}

// The toolbar ranges from 52 to 176 in height. A subtitle raises only the upper limit, by 24, to
// 200.
CatalogViewConfig catalogViewConfig(bool hasSubtitle) {
    return {
        .mealsInBasketButtonAlignment = bottom,
        .minimumToolbarHeight = 52,
        .maximumToolbarHeight = hasSubtitle ? 200.0 : 176.0,
    };
}

} // namespace example
