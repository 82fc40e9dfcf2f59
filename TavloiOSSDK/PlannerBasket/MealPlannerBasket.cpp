/*
 * Shows the planned recipes as a scrolling list with a footer over its lower edge. The view model
 * supplies the rows, the total price and the status that picks between the loading, empty and
 * success views. Each row gets its own core model from the list, along with the shared parameters
 * and measures.
 */
#include "TavloiOSSDK/PlannerBasket/MealPlannerBasket.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewVM.h"

namespace tavlo {
namespace {

// Takes the list by value, so that dropping the null rows leaves the model's list as it was.
View recipesList(const MealPlannerBasket& page, TavlocoreRecipeRows recipes) {
    std::erase(recipes, nullptr);
    const auto& gridConfig = page.gridConfig;
    const auto row = [params = page.basketRecipesParams, gridConfig](const auto& recipe) {
        return ExpandableBasketRecipe{.params = params, .recipeRowViewModel = recipe, .gridConfig = gridConfig};
    };
    const auto rows = ForEach(std::move(recipes), std::identity(), row) | gridInsets(gridConfig.recipeSpacing);
    // The footer is stacked over the bottom of this view, so the list gives up the same height
    // there. With a footer of 80, the list ends 80 above the lower edge.
    return ScrollView(VStack({.spacing = 0}, rows)) | padding(Edge::bottom, gridConfig.heightOfFooter);
}

} // namespace

View MealPlannerBasket::body(Context& context) const {
    const auto mealPlannerBasketVM = context.stateObject<MealPlannerBasketPreviewVM>();
    const auto& model = *mealPlannerBasketVM;

    // Placed in the success view alone, so the footer is absent while the page is loading or
    // empty.
    const auto footer = params->footer.content({
        .footerHeight = gridConfig.heightOfFooter,
        .totalPrice = model.totalPriceS.get(),
        .isLoading = model.isLoading.get(),
        .onNavigateToRecap = orNothing(params->actions.onNavigateToRecap),
        .onNavigateToBasket = orNothing(params->actions.onNavigateToBasket),
    });
    const ComponentUIStateWrapperView content{
        .uiState = fieldOf(model.state.get(), &TavlocoreMealPlannerBasketPreviewContractState::status),
        .loadingView = baseViews.loading.content({}),
        .emptyView = baseViews.empty.content({}),
        .successView = ZStack({.alignment = bottom}, recipesList(*this, model.recipesVMs.get()), footer),
    };
    return overBackground(baseViews.background, content) | runsWhileShown(mealPlannerBasketVM);
}

} // namespace tavlo
