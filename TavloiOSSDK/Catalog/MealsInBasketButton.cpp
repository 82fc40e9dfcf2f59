/*
 * Builds the basket button by observing a view model and filling the host's two templates. Each
 * button makes its own model, and copies of the button share it. Both templates are filled on each
 * build, and the wrapper view also gets the recipeCount state.
 */
#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/MealsInBasketButtonVM.h"

namespace tavlo {

// `params` must not be null: body() reads both templates through it unchecked.
MealsInBasketButton::MealsInBasketButton(Shared<const MealsInBasketButtonParametersProtocol> params,
    Action onNavigateToMyMeals)
    : params_(std::move(params))
    , onNavigateToMyMeals_(std::move(onNavigateToMyMeals))
    , mealsInBasketButtonViewModel_(std::make_shared<MealsInBasketButtonVM>()) {}

View MealsInBasketButton::body(Context& context) const {
    const auto model = context.observe(mealsInBasketButtonViewModel_);
    // The action is copied, not moved, because body() is const and can run again.
    return UIStateWrapperView{
        .uiState = fieldOf(model->state.get(), &TavlocoreMyMealButtonContractState::recipeCount),
        .emptyView = params_->empty.content({}),
        .successView = params_->success.content({
            .mealsCount = model->mealsCount,
            .onNavigateToMyMeals = onNavigateToMyMeals_,
        }),
    };
}

} // namespace tavlo
