// What the mistakes beside this file get wrong, written right.
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

// A slot's template needs no base class: a const `content` that takes the slot's record and gives
// a `View` is enough.
struct Heading {
    View content(const CatalogPackageCTAParameters& row) const { return Text(row.title); }
};

View catalog() {
    // The options' template arguments are deduced from these initializers, so each slot is filled
    // by name.
    const CatalogPackageRowViewOptions rows{
        .callToAction = Heading(),
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    const CatalogPackageRowActions actions{.onShowRecipeDetails = [](const std::string& /*recipeId*/) {}};
    // The templates go by position here, and the last one, for the empty state, must be given even
    // when it is the default.
    const CatalogViewOptions page{TavloCatalogToolbar(), TavloCatalogResultsToolbar(), TavloMealPlannerCallToAction(),
        TavloMealsInBasketButtonSuccess(), DefaultEmptyView()};
    return CatalogView({
        .params = CatalogParameters({}, page),
        .catalogPackageRowParams = CatalogPackageRowParameters(actions, rows),
        .baseViews = {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()},
        .gridConfig = {1, {8, 0}, {244, 280}, false},
        .viewConfig = {.minimumToolbarHeight = 52, .maximumToolbarHeight = 176},
    });
}

View suggestions() {
    const auto params = share<RecipeCarouselParameters>(RecipeCarouselActions{},
        RecipeCarouselViewOptions{.recipeCard = TavloRecipeCard(), .recipeCardLoading = TavloRecipeCardLoading()});
    // The carousel's grid takes one more flag than the catalog's.
    const RecipesCarouselGridConfig grid(1, {8, 0}, {244, 280}, false, false);
    return RecipeCarousel(params, {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()}, grid, 8, "1");
}
