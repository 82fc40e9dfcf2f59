#include "Example/Features/Catalog.h"

#include "Example/App/BaseViews.h"
#include "Example/Features/Details.h"
#include "Example/Features/Planner.h"
#include "Example/Features/Preferences.h"
#include "Platform/Foundation/Screen.h"
#include "TavloUIiOSSDK/Kit/TavloGeneralSearch.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogPackageRowParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogRecipesListParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogSearchParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FavoritesParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FiltersParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogToolbars.h"
#include "TavloUIiOSSDK/Templates/Catalog/FiltersTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloCatalogRecipesListNoResults.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealPlannerCallToAction.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealsInBasketButtonSuccess.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloiOSSDK/Catalog/CatalogResults.h"
#include "TavloiOSSDK/Catalog/CatalogView.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace example {
namespace {

using Filter = std::shared_ptr<TavlocoreFilterInstance>;
using OptionalText = std::optional<std::string>;

/// What follows the filters or the search: a listing is returned to, while the catalog has none to show.
enum class Then { goBack,
    showResults };

Action finish(const Navigator& navigator, Then then) {
    if (then == Then::goBack) return navigator.closes();
    return [navigator] { navigator.replace(resultsPage); };
}

Page filtersPageThen(const Navigator& navigator, const Filter& filter, Then then) {
    const FiltersActions actions{.onClosed = navigator.closes(), .onApplied = finish(navigator, then)};
    const FiltersViewOptions templates{
        .header = TavloFiltersHeader(),
        .callToAction = TavloFiltersCTA(),
        .section = TavloFiltersSection(),
        .background = TavloGeneralBackground(),
    };
    const Filters page({
        .params = std::make_shared<FiltersParameters>(actions, templates),
        .filterInstance = filter,
        .difficultyText = "Difficulty",
        .costText = "Cost",
        .timeText = "Total time",
    });
    return {"Filters", page};
}

Page searchPageThen(const Navigator& navigator, const Filter& filter, Then then) {
    const CatalogSearchActions actions{.onApplied = finish(navigator, then)};
    const CatalogSearchViewOptions templates{.search = TavloGeneralSearch{.hasButton = true}};
    const CatalogSearch page{
        .params = std::make_shared<CatalogSearchParameters>(actions, templates),
        .baseViews = pageViews(),
        .filterInstance = filter,
    };
    return {"Search", page};
}

CatalogParameters catalogParameters(const Navigator& navigator, Then then) {
    const CatalogActions actions{
        .onFiltersTapped = [=](const Filter& filter) { navigator.push(filtersPageThen, filter, then); },
        .onSearchTapped = [=](const Filter& filter) { navigator.push(searchPageThen, filter, then); },
        .onFavoritesTapped = navigator.opens(resultsPage),
        .onPreferencesTapped = navigator.opens(preferencesPage),
        .onLaunchMealPlanner = navigator.opens(plannerPage),
        .onMealsInBasketButtonTapped = navigator.selects(Tab::basket),
    };
    const CatalogViewOptions templates(TavloCatalogToolbar{}, TavloCatalogResultsToolbar{},
        TavloMealPlannerCallToAction{}, TavloMealsInBasketButtonSuccess{}, DefaultEmptyView{});
    return {actions, templates};
}

CatalogViewConfig viewConfig(bool hasSubtitle = false) {
    return {
        .mealsInBasketButtonAlignment = bottom,
        .minimumToolbarHeight = 52,
        .maximumToolbarHeight = hasSubtitle ? 200.0 : 176.0,
    };
}

/// A template of the app's own for two slots: the ready-made panel as a rounded card.
struct NoRecipes {
    View content(const CatalogRecipesListNoResultsParameters& params) const {
        return TavloCatalogRecipesListNoResults().content(params)
            | frame({.height = 420})
            | clipRounded(dimension().lCornerRadius);
    }

    View content(const BaseEmptyParameters& params) const {
        return content({TavlocoreCatalogContent::favorite, "", params.onOptionalCallback});
    }
};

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
        .title = EmptyTitleView(),
        .noResults = NoRecipes(),
        .loading = TavloGeneralLoading(),
    };
    const CatalogResults page({
        .params = catalogParameters(navigator, Then::goBack),
        .recipesListParams = std::make_shared<CatalogRecipesListParameters>(actions, templates),
        .baseViews = pageViews(),
        .categoryId = id,
        .title = title,
        .categorySubtitle = subtitle,
        .usesPreferences = true,
        .showMealsInBasketButton = true,
        .gridConfig = recipesGrid(),
        .viewConfig = viewConfig(subtitle.has_value()),
    });
    return {.title = "Recipes", .content = page, .dependsOnWidth = true};
}

void likeSomeRecipes() {
    const auto recipes = successData(TavlocoreRecipesPageViewModel().currentState().recipes);
    for (std::size_t index = 0; recipes && index < recipes->size(); index += 4) {
        TavlocoreLikeButtonViewModelFactory().instantiateKey((*recipes)[index]->id)->toggleLike();
    }
}

} // namespace

CatalogRecipesListGridConfig recipesGrid(double verticalInset) {
    constexpr double narrowestColumn = 180;
    const auto columns = std::max<std::int64_t>(1, std::int64_t(Screen::main().size.width / narrowestColumn));
    return {columns, {8, verticalInset}, {0, 280}, /*recipeCardFillMaxWidth=*/true};
}

Page catalogPage(const Navigator& navigator) {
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
    const CatalogView page({
        .params = catalogParameters(navigator, Then::showResults),
        .catalogPackageRowParams = std::make_shared<CatalogPackageRowParameters>(actions, templates),
        .baseViews = pageViews(),
        .usesPreferences = true,
        .gridConfig = {1, {8, 0}, {244, 280}, /*recipeCardFillMaxWidth=*/false},
        .viewConfig = viewConfig(),
    });
    return {"Recipes", page};
}

Page resultsPage(const Navigator& navigator) {
    return categoryPage(navigator, std::nullopt, std::nullopt, std::nullopt);
}

Page favoritesPage(const Navigator& navigator) {
    const FavoritesActions actions{
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onNoResultsRedirect = navigator.selects(Tab::recipes),
        .onRecipeCallToActionTapped = navigator.opens(recipeDetailsPage),
    };
    const FavoritesViewOptions templates{
        .title = TavloCatalogPackageTitle(),
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    const Favorites page({
        .params = std::make_shared<FavoritesParameters>(actions, templates),
        .baseViews = pageViews(NoRecipes()),
        .gridConfig = recipesGrid(6),
    });
    const auto content = page | padding(Edge::top | Edge::horizontal, dimension().mPadding);
    return {.title = "Liked", .content = content, .dependsOnWidth = true};
}

Page filtersPage(const Navigator& navigator, const Filter& filter) {
    return filtersPageThen(navigator, filter, Then::goBack);
}

StartScreens catalogScreens() {
    const auto overCatalog = [](auto page) {
        return [page](Navigation& navigation) {
            const auto filter = std::make_shared<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog);
            navigation.top().push(page, filter, Then::showResults);
        };
    };
    const auto openFavorites = [](Navigation& navigation) {
        likeSomeRecipes();
        navigation.select(Tab::favorites);
    };
    return {
        {"results", [](Navigation& navigation) { navigation.top().push(resultsPage); }},
        {"favorites", openFavorites},
        {"search", overCatalog(searchPageThen)},
        {"filters", overCatalog(filtersPageThen)},
    };
}

} // namespace example
