/*
 * Hands the number of meals and the total price from the view model to the host's template, over
 * the host's background, and passes a tap on to the host's navigation callback.
 */
#include "TavloiOSSDK/PlannerBasket/MealPlannerRecap.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerRecapVM.h"

namespace tavlo {

View MealPlannerRecap::body(Context& context) const {
    const auto viewModel = context.stateObject<MealPlannerRecapVM>();
    const auto recap = params->success.content({
        .numberOfMeals = viewModel->numberOfMeals.get(),
        .totalPrice = viewModel->totalPrice.get(),
        .onTapGesture = orNothing(params->actions.onNavigateAwayFromMealPlanner),
    });
    return overBackground(params->background, recap) | runsWhileShown(viewModel);
}

} // namespace tavlo
