/*
 * Runs the planner's first page, from editing the criteria to handing over a plan's recipes. The
 * template edits the model through a binding, and `sendsCriteria` forwards those edits to the
 * core. Submitting starts a request whose answer either calls the host or raises the error banner.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerForm.h"

#include "TavloiOSSDK/Kit/AlertBanner.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/MealPlanner/Internal/CriteriaModel.h"

namespace tavlo {

View MealPlannerForm::body(Context& context) const {
    const auto showError = context.state(false);
    const auto isFetchingRecipes = context.state(false);
    const auto activelyUpdatingTextField = context.state(false);
    const auto viewModel = context.stateObject([&] { return makeCriteriaModel(mealPlannerCriteria); });

    // Holds the parameters and state but not the model, as the answer may come after the page has
    // gone.
    const auto finish = [params = params, showError, isFetchingRecipes](const auto& recipeIds, const auto& error) {
        // Success needs recipe ids and no error. An answer with both, or with neither, shows the
        // banner.
        if (recipeIds && !error) {
            callIfSet(params->actions.onNavigateToMealPlannerResults, *recipeIds);
        } else {
            showError.set(true);
        }
        isFetchingRecipes.set(false);
    };
    const auto submit = [viewModel, showError, isFetchingRecipes, finish](const MealPlannerCriteria&) {
        // An earlier failure is cleared before the request, since an answer given during the call
        // may set the flag again.
        showError.set(false);
        isFetchingRecipes.set(true);
        requestPlan(*viewModel, finish);
    };
    const auto form = params->form.content({
        .mealPlannerCriteria = binding(viewModel, &MealPlannerFormVM::mealPlannerCriteria),
        .activelyUpdatingTextField = activelyUpdatingTextField,
        .isFetchingRecipes = isFetchingRecipes.get(),
        .onFormValidated = submit,
    });
    const auto errorMessage = Localization::myBudget().noResultsForBudget().localised();
    const auto column = VStack(
        form | sendsCriteria(viewModel) | onAppear([viewModel] { viewModel->onInitComponent(); }),
        when(showError.get(), AlertBanner{errorMessage, TavloColor::errorBackground}),
        Spacer());
    return overBackground(baseViews.background, column) | runsWhileShown(viewModel);
}

} // namespace tavlo
