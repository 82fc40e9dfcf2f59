/*
 * Shows the basket as a grid of recipes below a title with their count and an invitation to add a
 * product. The public constructor makes a model, while the protected one accepts a model that
 * someone else keeps. `body` filters the recipes once and uses that list for both the count and
 * the grid, so the two agree.
 */
#include "TavloiOSSDK/MyBasket/MyMeals.h"

#include "TavloiOSSDK/Kit/Internal/LibraryMade.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/MyBasket/Internal/ListHeading.h"
#include "TavloiOSSDK/MyBasket/MyMealRecipe.h"
#include "TavloiOSSDK/ViewModels/Internal/MyMealVM.h"

namespace tavlo {

MyMeals::MyMeals(Shared<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
    CatalogRecipesListGridConfig gridConfig)
    : MyMeals(std::move(params), std::move(baseViews), gridConfig, std::make_shared<MyMealVM>()) {}

MyMeals::MyMeals(Shared<const MyMealsParametersProtocol> params, BaseViewsProtocol baseViews,
    CatalogRecipesListGridConfig gridConfig, std::shared_ptr<MyMealVM> myMealsViewModel)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , gridConfig_(gridConfig)
    , myMealsViewModel_(std::move(myMealsViewModel)) {}

View MyMeals::body(Context& context) const {
    const auto model = context.observe(myMealsViewModel_);
    const auto recipes = withoutNulls(model->recipes.get());
    const auto uiState = fieldOf(model->state.get(), &TavlocoreMyMealContractState::recipes);
    // The title and the invitation stand outside `stateContent`, so they remain visible while the
    // list loads or has nothing to show.
    const auto content = VStack(
        mealCountTitle(params_->title, recipes.size()),
        itemSelectorCallToAction(params_),
        stateContent(baseViews_, uiState, successContent(recipes), params_->actions.onNoResultsRedirect)
            | frame({.maxHeight = infinity}));
    return overBackground(baseViews_.background, content | runsWhileShown(model));
}

View MyMeals::successContent(const List<TavlocoreRecipe>& recipes) const {
    // Captures the shared parameters and a copy of the grid configuration by value, because a lazy
    // grid may ask for rows after this method has returned.
    const auto row = [params = params_, grid = gridConfig_](const Ref<TavlocoreRecipe>& recipe) {
        const auto meal = libraryMade<MyMealRecipe>(params->recipeCard, params->recipeCardLoading, recipe,
            grid.recipeCardDimensions, params->actions.onShowRecipeDetails);
        // The insets supply the space around a card, which is why the grid's own spacing is 0.
        return meal | gridInsets(grid.spacing);
    };
    // A successful state can still leave no recipes, for instance once nulls are dropped, so the
    // empty template has a place here too.
    return ScrollView(
        when(recipes.empty(), [&] { return baseViews_.empty.content({params_->actions.onNoResultsRedirect}); }),
        LazyVGrid({.columns = gridConfig_.numberOfColumns, .spacing = 0}, ForEach(recipes, &TavlocoreRecipe::id, row)));
}

} // namespace tavlo
