/*
 * Lists the titles of the recipes tied to one retailer product and reports a tap on a title to the
 * host. The constructor gives the product id to the model, and `body` observes that model and
 * turns its recipes into rows.
 */
#include "TavloiOSSDK/MyBasket/BasketTag.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketTagVM.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {

BasketTag::BasketTag(Shared<const BasketTagParametersProtocol> params, BaseViewsProtocol baseViews,
    std::string retailerProductId, Axes scrollAlignment)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , scrollAlignment_(scrollAlignment)
    , basketTagVm_(std::make_shared<BasketTagVM>(std::move(retailerProductId))) {}

View BasketTag::body(Context& context) const {
    const auto model = context.observe(basketTagVm_);

    const auto row = [params = params_](const Ref<TavlocoreRecipe>& recipe) {
        // The tap comes after `body` has returned, so it holds its own copies of the parameters
        // and the recipe.
        return params->title.content({.title = title(recipe)})
            | onTapGesture([params, recipe] { callIfSet(params->actions.onShowRecipeDetails, recipe->id); });
    };
    // Nulls are dropped first, because a row's tap reads `recipe->id` unchecked.
    const ForEach rows(withoutNulls(model->recipes.get()), std::identity(), row);
    const auto list = ScrollView({.axes = scrollAlignment_, .showsIndicators = false},
        when(scrollAlignment_ == Axes::horizontal, HStack(rows), rows));
    const auto uiState = fieldOf(model->state.get(), &TavlocoreBasketTagContractState::recipeList);
    return overBackground(baseViews_.background, stateContent(baseViews_, uiState, list) | runsWhileShown(model));
}

} // namespace tavlo
