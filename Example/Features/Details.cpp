/*
 * Builds the recipe details page in its variants and the start screens that open it. The variants
 * go through detailsPage, which joins the actions, the page and product templates and the recipe's
 * id; callers choose only the templates and whether the recipe belongs to the meal planner. From
 * the page, callbacks lead to the sponsor or to the replacement of an ingredient, or close it. The
 * start screens look for a fitting sample recipe and push its page on top of the catalog.
 */
#include "Example/Features/Details.h"

#include "Example/App/BaseViews.h"
#include "Example/App/SampleRecipes.h"
#include "Example/App/StartingOn.h"
#include "Example/Features/Basket.h"
#include "TavloUIiOSSDK/Parameters/RecipeDetails/RecipeDetailParameters.h"
#include "TavloUIiOSSDK/Parameters/RecipeDetails/RecipeDetailsProductParameters.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/IngredientsTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/NotInBasketTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/ProductTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/StepsTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsFooterView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsHeaderView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSelectedControlView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSponsor.h"
#include "TavloiOSSDK/RecipeDetails/SponsorDetails.h"

#include <algorithm>

namespace example {
namespace {

// The navigator is unused but must come first, as both opens and push call a page builder with it.
Page sponsorPage(const Navigator& /*navigator*/, const Ref<TavlocoreSponsor>& sponsor) {
    return {name(sponsor), SponsorDetails{.baseViews = pageViews(DefaultEmptyView()), .sponsor = sponsor}};
}

/// The header has its own back button, so the bar stands aside while it is shown. Until the recipe has come, or when
/// it fails, the page has no header, and the bar leads back.
struct InPlaceOfTheBar {
    TypeSafeRecipeDetailsHeader header;

    View content(const RecipeDetailsHeaderParameters& params) const {
        return header.content(params) | navigationBarHidden();
    }
};

// Returns a new set on each call, so cookingPage can exchange one template without changing the
// other pages. Ingredients at home and unavailable ones share the same title and product
// templates.
RecipeDetailsViewOptions pageTemplates() {
    return {
        .header = InPlaceOfTheBar{TavloRecipeDetailsHeaderView()},
        .sponsor = TavloRecipeDetailsSponsor(),
        .selectedControl = TavloRecipeDetailsSelectedControlView(),
        .numberOfIngredientsTitle = TavloRecipeDetailsNumberOfIngredientsTitleView(),
        .ingredients = TavloRecipeDetailsIngredientsView(),
        .steps = TavloRecipeDetailsStepsView(/*addLinesUnderneath=*/true),
        .footer = TavloRecipeDetailsFooterView(),
        .ingredientsAtHomeToggleButton = TavloNotInBasketTitle(),
        .unavailableIngredientsToggleButton = TavloNotInBasketTitle(),
        .ingredientsAtHome = TavloNotInBasketProduct(),
        .unavailableIngredients = TavloNotInBasketProduct(),
    };
}

RecipeDetailsProductViewOptions productTemplates() {
    return {
        .ignoredProduct = TavloRecipeDetailsIgnoredProductView(),
        .unaddedProduct = TavloRecipeDetailsUnaddedProductView(),
        .addedProduct = TavloRecipeDetailsAddedProductView(),
        .loadingProduct = TavloRecipeDetailsLoadingProductView(),
    };
}

Page detailsPage(const Navigator& navigator, const std::string& recipeId, const RecipeDetailsViewOptions& templates,
    bool isForMealPlanner) {
    // The page gives the id of the ingredient to replace, and replaceIngredientPage, which belongs
    // to the basket's pages, opens the item selector for it.
    const RecipeDetailsActions actions{
        .onClosed = navigator.closes(),
        .onSponsorDetailsTapped = navigator.opens(sponsorPage),
        .onReplaceProduct = navigator.opens(replaceIngredientPage),
    };
    const RecipeDetails details{
        .params = share<RecipeDetailParameters>(actions, templates),
        .productParams = share<RecipeDetailsProductParameters>(productTemplates()),
        .baseViews = pageViews(),
        .recipeId = recipeId,
        .isForMealPlanner = isForMealPlanner,
    };
    return {"Recipe", details};
}

Page cookingPage(const Navigator& navigator, const std::string& recipeId) {
    auto templates = pageTemplates();
    // Only the tab control differs from the usual page. StartingOn turns it to the cooking tab
    // when it first appears, and the shopper can still switch back.
    templates.selectedControl = StartingOn<TavloRecipeDetailsSelectedControlView, SelectedControlPage::cooking>();
    return detailsPage(navigator, recipeId, templates, /*isForMealPlanner=*/false);
}

/// Null when there is none.
Ref<TavlocoreRecipe> firstRecipe(bool isSponsored) {
    const auto recipes = sampleRecipes();
    // The projection reads the flag through each Ref, so flags are compared and not pointers. The
    // search stops at the first match, in the order of the catalogue.
    const auto found = std::ranges::find(recipes, isSponsored, &TavlocoreRecipe::isSponsored);
    // The Ref is copied out, because the local list ends with this function.
    return found == recipes.end() ? nullptr : *found;
}

void openDetails(Navigation& navigation) {
    const auto recipes = sampleRecipes();
    // With an empty catalogue nothing is pushed, and the app stays where it is.
    if (!recipes.empty()) navigation.top().push(recipeDetailsPage, recipes.front()->id);
}

void openCooking(Navigation& navigation) {
    // Without a banner, more of the tab is in sight.
    if (const auto recipe = firstRecipe(/*isSponsored=*/false)) navigation.top().push(cookingPage, recipe->id);
}

void openSponsor(Navigation& navigation) {
    const auto recipe = firstRecipe(/*isSponsored=*/true);
    if (!recipe) return;
    // The details go on first, so that going back from the sponsor leads to its recipe and not
    // straight to the catalog.
    navigation.top().push(recipeDetailsPage, recipe->id);
    navigation.top().push(sponsorPage, recipe->relationships->sponsors->data.front());
}

} // namespace

Page recipeDetailsPage(const Navigator& navigator, const std::string& recipeId) {
    return detailsPage(navigator, recipeId, pageTemplates(), /*isForMealPlanner=*/false);
}

// The same page as recipeDetailsPage but for the flag, which tells the details that the recipe is
// part of a plan.
Page plannedRecipePage(const Navigator& navigator, const std::string& recipeId) {
    return detailsPage(navigator, recipeId, pageTemplates(), /*isForMealPlanner=*/true);
}

// Each of these needs a sample recipe: any for the details, one without a sponsor for cooking and
// one with a sponsor for the last. If there is none, the screen leaves the catalog in view.
StartScreens detailsScreens() {
    return {
        {"details", openDetails},
        {"details-cooking", openCooking},
        {"sponsor", openSponsor},
    };
}

} // namespace example
