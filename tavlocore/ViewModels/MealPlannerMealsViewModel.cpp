/*
 * Publishes the session's plan slot by slot, and carries out what is asked of it. Removing a
 * recipe alters the shared plan, whose changes this model follows. Going to replace one only sets
 * the session's allowance, and adding to the groceries alters the basket while the plan stays as
 * it is.
 */
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

namespace {

// Rounds, since a product such as 19.99 * 100 can come out just below 1999, and truncation would
// lose a cent.
Cents cents(double price) {
    return saturated(std::round(price * 100));
}

} // namespace

TavlocoreMealPlannerMealsViewModel::TavlocoreMealPlannerMealsViewModel()
    : ContractViewModel(kind) {
    follow(session().plan.changes());
    fetch();
}

void TavlocoreMealPlannerMealsViewModel::removeRecipeRecipeIndex(std::int32_t recipeIndex) {
    if (!accepts("removeRecipeRecipeIndex", {recipeIndex}) || !session().plan->hasSlot(recipeIndex) || refuses())
        return;
    // Emptied rather than erased, so that the later slots keep their indices.
    session().plan.change([recipeIndex](Plan& plan) { plan.slots[recipeIndex] = nullptr; });
}

void TavlocoreMealPlannerMealsViewModel::calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(
    double totalPrice, std::optional<double> recipeToReplacePrice) {
    const auto replaced = recipeToReplacePrice ? platform::FormatArgument(*recipeToReplacePrice) : "none";
    if (!accepts("calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice", {totalPrice, replaced})) return;
    const auto budget = session().planCriteria->budgetInCents();
    session().allowance.set(replacementAllowance(budget, cents(totalPrice), cents(recipeToReplacePrice.value_or(0))));
}

void TavlocoreMealPlannerMealsViewModel::addRecipesToGroceriesList() {
    if (!accepts("addRecipesToGroceriesList")) return;
    session().basket.change([&plan = *session().plan](Basket& basket) {
        for (const auto* recipe : plan.slots) {
            if (recipe) basket.addPlanned(*recipe, plan.guests);
        }
    });
}

void TavlocoreMealPlannerMealsViewModel::publish() {
    const auto& plan = *session().plan;
    TavlocoreMeals meals;
    for (const auto* recipe : plan.slots) {
        // An empty slot gets an element too, left absent, so that positions here match the indices
        // that removal takes.
        auto& slot = meals.emplace_back();
        if (recipe) slot = {recipe->id, euros(plan.priceOf(recipe))};
    }
    uiState.update({successOrEmpty(std::move(meals)), euros(plan.total())});
}

void TavlocoreMealPlannerMealsViewModel::publishFailure() {
    fail(&TavlocoreMealPlannerMealsContractState::meals);
}

} // namespace tavlo
