/*
 * Builds the meal planner's form, plan and recipe picker, and the start screens that lead to them.
 * Control goes from the form to the plan, and from there to the picker or the planner's basket.
 * The pages do not hand the plan to one another: it is kept in the core, so a start screen has to
 * ask for it before pushing the page that shows it. Only the picker is told something, namely
 * which slot to fill.
 */
#include "Example/Features/Planner.h"

#include "Example/App/BaseViews.h"
#include "Example/App/InstantAnswers.h"
#include "Example/App/RecipesGrid.h"
#include "Example/App/SamplePlan.h"
#include "Example/App/ShrunkToFit.h"
#include "Example/Features/Details.h"
#include "Example/Features/Filters.h"
#include "Example/Features/PlannerBasket.h"
#include "TavloUIiOSSDK/Parameters/MealPlanner/MealPlannerFormParameters.h"
#include "TavloUIiOSSDK/Parameters/MealPlanner/MealPlannerRecipePickerParameters.h"
#include "TavloUIiOSSDK/Parameters/MealPlanner/MealPlannerResultsParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloCatalogRecipesListNoResults.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerForm.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerLoading.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipeCard.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePickerEmpty.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePlaceholder.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsEmpty.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsToolbar.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerSearch.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerStickyFooter.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"

namespace example {
namespace {

// Shared by the three pages here, and given by position: loading, empty, background.
BasePageViewParameters plannerViews() {
    return {TavloMealPlannerLoading(), TavloMealPlannerRecipePickerEmpty(), TavloGeneralBackground()};
}

// `slotIndex` is the place in the plan whose recipe is to be replaced. Choosing a recipe closes
// the picker, and no result is passed back to the plan page here. The filters are opened with
// `goBack` so that applying them returns to the picker; `showResults` would lead away to the
// results page instead.
Page pickerPage(const Navigator& navigator, std::int64_t slotIndex) {
    const MealPlannerRecipePickerActions actions{
        .onShowRecipeDetails = navigator.opens(plannedRecipePage),
        .onSelectRecipeForMealPlanner = navigator.closes(),
        .onOpenFiltersOptions = [=](const Filter& filter) { navigator.push(filtersPage, filter, Then::goBack); },
    };
    const MealPlannerRecipePickerViewOptions viewOptions{
        .search = TavloMealPlannerSearch(),
        .noResults = TavloCatalogRecipesListNoResults(),
        .recipeCard = TavloRecipeCard(),
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    const MealPlannerRecipePicker picker({
        .params = share<MealPlannerRecipePickerParameters>(actions, viewOptions),
        .baseViews = plannerViews(),
        .gridConfig = recipesGrid(),
        .indexOfReplacedRecipe = slotIndex,
    });
    return {.title = "Choose a meal", .content = picker, .dependsOnWidth = true};
}

Page planPage(const Navigator& navigator) {
    // Used both for the footer itself and for the height that the grid is told of, so that the two
    // cannot drift apart.
    constexpr double footerHeight = 98;
    // A wide screen is held to `columnWidth`. The toolbar also loses the padding on both sides: a
    // width of 390 with a padding of 16 leaves 358.
    const auto width = std::min(Screen::main().size.width, columnWidth);
    const auto toolbarWidth = width - 2 * dimension().lPadding;
    const MealPlannerResultsActions actions{
        .onShowRecipeDetails = navigator.opens(plannedRecipePage),
        .onOpenReplaceRecipe = navigator.opens(pickerPage),
        .onNavigateToBasket = navigator.opens(plannerBasketPage),
    };
    const MealPlannerResultsViewOptions viewOptions{
        .toolbar = ShrunkToFit<TavloMealPlannerResultsToolbar>{.naturalSize = {358, 50}, .width = toolbarWidth},
        .footer = ShrunkToFit<TavloMealPlannerStickyFooter>{.naturalSize = {390, footerHeight}, .width = width},
        .recipeCard = TavloMealPlannerRecipeCard(),
        .recipeCardLoading = TavloMealPlannerRecipeCardLoading(),
        .placeholder = TavloMealPlannerRecipePlaceholder(),
        .emptyResults = TavloMealPlannerResultsEmpty(),
    };
    const MealPlannerResults results{
        .params = share<MealPlannerResultsParameters>(actions, viewOptions),
        .baseViews = plannerViews(),
        .gridConfig = {.spacing = {0, 4}, .recipeCardDimensions = {width, 175}, .heightOfFooter = footerHeight},
    };
    // The widths of the cards, toolbar and footer are numbers worked out while the page is built,
    // not by the layout, so the page is marked as depending on the width.
    return {.title = "My meal plan", .content = results | frame({.maxWidth = columnWidth}), .dependsOnWidth = true};
}

// The plan is made first, since the results page reads it from the core. The form is pushed
// beneath the plan, so that going back leads to it just as when the shopper came by the form.
void openPlan(Navigation& navigation) {
    makeSamplePlan();
    navigation.top().push(plannerPage);
    navigation.top().push(planPage);
}

/// Asks for four meals for two on 1 €, which no plan fits.
void openWithoutPlan(Navigation& navigation) {
    {
        // `instant` lives only for this block and is gone before the pages are pushed. The form's
        // view model is a temporary too: what counts is what its request leaves in the core, which
        // `planPage` reads.
        const InstantAnswers instant;
        TavlocoreMealPlannerFormViewModel().getRecipesForBudgetConstraintBudget(1, 4, 2, {});
    }
    navigation.top().push(plannerPage);
    navigation.top().push(planPage);
}

// Builds on `openPlan`, so the picker lies over a plan that exists, and index 0 stands for its
// first slot.
void openPicker(Navigation& navigation) {
    openPlan(navigation);
    navigation.top().push(pickerPage, 0);
}

} // namespace

Page plannerPage(const Navigator& navigator) {
    // The results page reads the plan from the core, so the recipe ids are of no use here.
    const MealPlannerFormActions actions{
        .onNavigateToMealPlannerResults = [navigator](const auto& /*recipeIds*/) { navigator.push(planPage); },
    };
    const MealPlannerFormViewOptions viewOptions{.form = TavloMealPlannerForm()};
    const MealPlannerForm form{
        .params = share<MealPlannerFormParameters>(actions, viewOptions),
        .baseViews = plannerViews(),
    };
    const auto title = Localization::myBudget().myBudget().localised();
    return {.title = title, .content = form | frame({.maxWidth = columnWidth})};
}

// The form needs no preparation, so its screen only pushes the page; the other three set up the
// core first.
StartScreens plannerScreens() {
    return {
        {"planner", [](Navigation& navigation) { navigation.top().push(plannerPage); }},
        {"planner-results", openPlan},
        {"planner-picker", openPicker},
        {"planner-no-plan", openWithoutPlan},
    };
}

} // namespace example
