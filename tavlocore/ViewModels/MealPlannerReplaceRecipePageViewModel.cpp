/*
 * Searches for a recipe and puts it into a slot of the plan. The search text lives in the
 * session's filter for the planner, not in the model, so the constructor has to clear what an
 * earlier model left there. A new search is stored before the page restarts.
 */
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

namespace {

constexpr auto pickerFilter = TavlocoreFilterInstanceType::mealPlanner;

void changeSearch(const std::string& search) {
    auto& filter = session().filter(pickerFilter);
    if (filter->search != search) filter.change([&](RecipeFilter& wanted) { wanted.search = search; });
}

} // namespace

TavlocoreMealPlannerReplaceRecipePageViewModel::TavlocoreMealPlannerReplaceRecipePageViewModel()
    : TavlocoreRecipesPageViewModel(kind, pickerFilter)
    , filterInstance(std::make_shared<TavlocoreFilterInstance>(pickerFilter)) {
    changeSearch("");
}

void TavlocoreMealPlannerReplaceRecipePageViewModel::doInitPage() {
    if (accepts("doInitPage")) restart();
}

void TavlocoreMealPlannerReplaceRecipePageViewModel::searchInput(const std::string& input) {
    if (!accepts("searchInput", {input})) return;
    changeSearch(input);
    restart();
}

void TavlocoreMealPlannerReplaceRecipePageViewModel::addRecipeToMealPlannerRecipeId(
    const std::string& recipeId, std::int32_t index) {
    if (!accepts("addRecipeToMealPlannerRecipeId", {recipeId, index})) return;
    const auto* recipe = findRecipe(recipeId);
    const auto& plan = *session().plan;
    // A recipe that already fills this very slot counts as planned too, so choosing it again
    // changes nothing.
    if (!recipe || !plan.hasSlot(index) || plan.contains(*recipe)) return;
    const auto budget = session().planCriteria->budgetInCents();
    // The price of the recipe that leaves the slot goes into the allowance, as it does when the
    // picker is opened.
    if (plan.priceOf(recipe) > replacementAllowance(budget, plan.total(), plan.priceOf(plan.slots[index]))) return;
    session().plan.change([&](Plan& changed) { changed.slots[index] = recipe; });
}

} // namespace tavlo
