/*
 * Builds the basket of a meal plan and the recap that may follow it, with a start screen for each.
 * The basket page takes two sets of parameters: its own, with the footer, and those of the recipe
 * rows, which `recipeRows` makes. The shopper leaves it for the recap or for the basket tab, and
 * the recap leads on to the recipes tab. Both start screens validate the sample plan before they
 * push a page.
 */
#include "Example/Features/PlannerBasket.h"

#include "Example/App/BaseViews.h"
#include "Example/App/SamplePlan.h"
#include "Example/Features/Basket.h"
#include "Example/Features/Details.h"
#include "TavloUIiOSSDK/Parameters/PlannerBasket/BasketRecipeParameters.h"
#include "TavloUIiOSSDK/Parameters/PlannerBasket/MealPlannerBasketParameters.h"
#include "TavloUIiOSSDK/Parameters/PlannerBasket/MealPlannerRecapParameters.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketProduct.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketRecipeOverview.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerBasketPreviewFooter.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerRecap.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/NotInBasketTemplates.h"

namespace example {
namespace {

// Leaving the planner selects a tab instead of closing this page, so the shopper is not sent back
// to the planned basket.
Page recapPage(const Navigator& navigator) {
    const auto params = share<MealPlannerRecapParameters>(
        MealPlannerRecapActions{.onNavigateAwayFromMealPlanner = navigator.selects(Tab::recipes)},
        MealPlannerRecapViewOptions{.success = TavloMealPlannerRecap(), .background = TavloGeneralBackground()});
    return {.title = "All set", .content = MealPlannerRecap{params} | frame({.maxWidth = columnWidth})};
}

// A recipe opens here with `recipeDetailsPage`, whereas the planner's plan and picker use
// `plannedRecipePage`.
Shared<BasketRecipeParameters> recipeRows(const Navigator& navigator) {
    // Ingredients at home, removed and unavailable ones use the same title and product templates,
    // so a change to either template shows in all three groups.
    return share<BasketRecipeParameters>(
        BasketRecipeActions{
            .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
            .onReplaceProduct = navigator.opens(replaceIngredientPage),
        },
        BasketRecipeViewOptions{
            .recipeOverview = TavloBasketRecipeOverview(),
            .recipeOverviewLoading = TavloRecipeCardLoading(),
            .basketProduct = TavloBasketProduct(),
            .ingredientsAtHomeToggleButton = TavloNotInBasketTitle(),
            .removedIngredientsToggleButton = TavloNotInBasketTitle(),
            .unavailableIngredientsToggleButton = TavloNotInBasketTitle(),
            .ingredientsAtHome = TavloNotInBasketProduct(),
            .removedIngredients = TavloNotInBasketProduct(),
            .unavailableIngredients = TavloNotInBasketProduct(),
        });
}

// The plan is validated before the push, so that the page finds its basket when it is built.
void openPlannerBasket(Navigation& navigation) {
    validateSamplePlan();
    navigation.top().push(plannerBasketPage);
}

// Goes through `openPlannerBasket`, which validates the plan and leaves the basket beneath the
// recap.
void openRecap(Navigation& navigation) {
    openPlannerBasket(navigation);
    navigation.top().push(recapPage);
}

} // namespace

Page plannerBasketPage(const Navigator& navigator) {
    const auto params = share<MealPlannerBasketParameters>(
        MealPlannerBasketActions{
            .onNavigateToRecap = navigator.opens(recapPage),
            .onNavigateToBasket = navigator.selects(Tab::basket),
        },
        MealPlannerBasketViewOptions{.footer = TavloMealPlannerBasketPreviewFooter()});
    // The recipe overview is as wide as the screen, up to `columnWidth`: were that 600, a screen
    // of 390 would give 390 and one of 1024 would give 600. The frame around the basket has the
    // same limit, so the two have to change together. `heightOfFooter` tells the grid about the
    // footer in `params`, and a footer of another height needs another number here.
    const MealPlannerBasket basket{
        .params = params,
        .basketRecipesParams = recipeRows(navigator),
        .baseViews = pageViews(),
        .gridConfig = {
            .recipeSpacing = {0, 10},
            .productSpacing = {16, 4},
            .recipeOverviewDimensions = {std::min(Screen::main().size.width, columnWidth), 128},
            .heightOfFooter = 68,
            .isExpandable = true,
        },
    };
    return {.title = "Planned meals", .content = basket | frame({.maxWidth = columnWidth})};
}

StartScreens plannerBasketScreens() {
    return {{"planner-basket", openPlannerBasket}, {"planner-recap", openRecap}};
}

} // namespace example
