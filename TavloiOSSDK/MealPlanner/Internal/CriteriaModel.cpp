/*
 * Carries the shopper's criteria to the core and asks it for limits and plans. The modifier from
 * `sendsCriteria` compares the criteria from one build to the next and resends all three values
 * when they differ. The number of meals a budget allows is asked for separately, when the editor
 * appears or the budget-and-guests key changes. The model is the shared state, and a plan request
 * reads its criteria at the moment of the call.
 */
#include "TavloiOSSDK/MealPlanner/Internal/CriteriaModel.h"

#include "Platform/Modifiers/Lifecycle.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

/// Takes a copy, since the answer to each call may rewrite the model's criteria.
void updateCriteria(MealPlannerFormVM& model, MealPlannerCriteria criteria) {
    model.setBudgetAmount(saturated(criteria.availableBudget));
    model.setNumberOfGuestsAmount(saturated(criteria.numberOfGuests));
    model.setNumberOfMealsMealCount(saturated(criteria.numberOfMeals));
}

void updateMaxRecipesForBudget(MealPlannerFormVM& model) {
    const auto criteria = model.mealPlannerCriteria.get();
    // The negated comparison also turns away a budget that is not a number, which `<= 0` would let
    // through.
    if (!(criteria.availableBudget > 0) || criteria.numberOfGuests < 1) return;
    model.getRecipesMaxCountForBudgetConstraintBudget(saturated(criteria.availableBudget),
        saturated(criteria.numberOfGuests));
    // Read again, since the request above may have rewritten the criteria and the first copy would
    // send back old values.
    updateCriteria(model, model.mealPlannerCriteria.get());
}

std::int64_t budgetAndGuestsKey(const MealPlannerCriteria& criteria) {
    // Added in 64 bits, so that two large values cannot overflow. A budget of 50 for 4 guests
    // gives 54; a fifth guest makes it 55, and the limit is asked for again.
    return std::int64_t{saturated(criteria.availableBudget)} + saturated(criteria.numberOfGuests);
}

/// A budget that is not a number would never equal itself, and count as an edit at every rebuild.
MealPlannerCriteria comparable(MealPlannerCriteria criteria) {
    if (std::isnan(criteria.availableBudget)) criteria.availableBudget = 0;
    return criteria;
}

} // namespace

CriteriaModel makeCriteriaModel(const std::optional<MealPlannerCriteria>& criteria) {
    auto model = std::make_shared<MealPlannerFormVM>();
    if (criteria) updateCriteria(*model, *criteria);
    return model;
}

Modifier sendsCriteria(const CriteriaModel& model) {
    return [model](View editor) {
        const auto criteria = comparable(model->mealPlannerCriteria.get());
        const auto updateMaxRecipes = [model] { updateMaxRecipesForBudget(*model); };
        return std::move(editor)
            | onChange(criteria, [model, criteria] { updateCriteria(*model, criteria); })
            | onChange(budgetAndGuestsKey(criteria), updateMaxRecipes)
            | onAppear(updateMaxRecipes);
    };
}

void requestPlan(MealPlannerFormVM& model, TavlocorePlanCompletion completion) {
    const auto criteria = model.mealPlannerCriteria.get();
    // Meals go before guests here, while the limit request takes guests right after the budget.
    model.getRecipesForBudgetConstraintBudget(saturated(criteria.availableBudget), saturated(criteria.numberOfMeals),
        saturated(criteria.numberOfGuests), std::move(completion));
}

} // namespace tavlo
