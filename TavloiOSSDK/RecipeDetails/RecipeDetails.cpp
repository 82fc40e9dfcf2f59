#include "TavloiOSSDK/RecipeDetails/RecipeDetails.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/RecipeDetails/Internal/SuccessView.h"

namespace tavlo {
namespace {

/// Kept with the page's state, so that the model's callbacks and every later page value share it.
struct PreventDispose final : ObservableObject {
    /// From a request to replace a product until the page is back on screen.
    bool showItemSelector = false;
};

} // namespace

View RecipeDetails::body(Context& context) const {
    const auto preventDispose = context.stateObject<PreventDispose>();
    const auto viewModel = context.stateObject([&] {
        const auto continueShopping = [params = params] { callIfSet(params->actions.onClosed); };
        const auto changeProduct = [params = params, preventDispose](const std::string& ingredientId) {
            preventDispose->showItemSelector = true;
            callIfSet(params->actions.onReplaceProduct, ingredientId);
        };
        return std::make_shared<DynamicRecipeDetailsVM>(continueShopping, changeProduct);
    });

    const TavlocoreDynamicRecipeDetailContractEventSetRecipeId setRecipe{recipeId, isTavloRecipe};
    const auto start = [=] {
        preventDispose->showItemSelector = false;
        viewModel->viewDidAppear();
        if (!viewModel->recipe.get()) viewModel->setEventEvent(setRecipe);
    };
    const auto stop = [=] {
        if (!preventDispose->showItemSelector) viewModel->dispose();
    };

    const auto state = fieldOf(viewModel->state.get(), &TavlocoreDynamicRecipeDetailContractState::recipe);
    const SuccessView success{params, productParams, baseViews, isForMealPlanner, viewModel};
    return overBackground(baseViews.background, stateContent(baseViews, state, success))
        | onAppear(start)
        | onDisappear(stop);
}

} // namespace tavlo
