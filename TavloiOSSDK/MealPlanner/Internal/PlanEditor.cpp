/*
 * Carries out what the shopper does on the results page, by changing the shared bindings and
 * calling the two models. Removing, replacing or filling a slot goes through the meals model,
 * while a new plan is requested through the form model. `replacingRecipe` links two moments: it is
 * set when a filled slot goes to the picker and used up by the next change of the meals.
 */
#include "TavloiOSSDK/MealPlanner/Internal/PlanEditor.h"

#include "Platform/Tree/Animation.h"
#include "TavloiOSSDK/Kit/Callback.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

constexpr std::chrono::milliseconds loadingPeriodAfterReplacement{600};

void openPicker(const PlanEditor& editor, std::size_t slot, std::optional<double> recipeToReplacePrice) {
    auto& model = *editor.viewModel;
    // Without a state there is no total price to work from, so the calculation is skipped, but the
    // picker still opens. An empty slot passes no price to replace.
    if (const auto& state = model.state.get())
        model.calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(state->totalPrice, recipeToReplacePrice);
    callIfSet(editor.params->actions.onOpenReplaceRecipe, std::int64_t(slot));
}

} // namespace

std::int64_t PlanEditor::numberOfResults() const {
    return std::ranges::count_if(viewModel->meals.get(), [](const auto& meal) { return meal.has_value(); });
}

void PlanEditor::startEditingCriteria() const {
    withAnimation([&] { activelyEditingCriteria.set(true); });
}

void PlanEditor::validateCriteria() const {
    fetchRecipes();
    withAnimation([&] { activelyEditingCriteria.set(false); });
}

void PlanEditor::fetchRecipes() const {
    // Otherwise the arriving plan would be taken for a replacement by `onMealsChanged`.
    replacingRecipe.set(false);
    // Set before the request, so that an answer arriving during the call is not overwritten and
    // the loading view left up.
    isLoadingRecipes.set(true);
    formViewModel->errorAppeared = false;
    // Both arguments are ignored: loading ends on failure as well as on success. Only the binding
    // is captured, so a late answer does not keep the models alive.
    requestPlan(*formViewModel, [isLoading = isLoadingRecipes](const auto&, const auto&) { isLoading.set(false); });
}

void PlanEditor::removeRecipe(const std::string& recipeId, std::size_t slot) const {
    const auto& meals = viewModel->meals.get();
    // The card's callback keeps the recipe and index it was built with, and the plan may have
    // changed since.
    if (slot >= meals.size() || !meals[slot] || meals[slot]->recipeId != recipeId) return;
    replacingRecipe.set(false);
    viewModel->removeRecipeRecipeIndex(saturated(slot));
}

void PlanEditor::replaceRecipe(const TavlocoreMealPlannerRecipe& meal, std::size_t slot) const {
    replacingRecipe.set(true);
    openPicker(*this, slot, meal.price);
}

void PlanEditor::fillEmptySlot(std::size_t slot) const {
    replacingRecipe.set(false);
    openPicker(*this, slot, std::nullopt);
}

void PlanEditor::onMealsChanged() const {
    if (!replacingRecipe.get()) return;
    isLoadingRecipes.set(true);
    // Used up here, so one replacement shows the loading view once: the first change hides the
    // slots for 600 ms, and a second one returns at the check above.
    replacingRecipe.set(false);
    MainQueue::shared().asyncAfter(loadingPeriodAfterReplacement,
        [isLoading = isLoadingRecipes] { isLoading.set(false); });
}

void PlanEditor::validatePlan() const {
    viewModel->addRecipesToGroceriesList();
    callIfSet(params->actions.onNavigateToBasket);
}

} // namespace tavlo
