#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

namespace {

/// Takes the values that are at least 1, and guests up to the most, into the criteria, as one change.
void take(std::int32_t budget, std::int32_t meals, std::int32_t guests) {
    auto criteria = *session().planCriteria;
    if (budget >= 1) criteria.budget = budget;
    if (meals >= 1) criteria.meals = meals;
    if (isGuestCount(guests) && guests != session().plannerGuests()) criteria.guests = guests;
    session().planCriteria.set(criteria);
}

constexpr std::int32_t unchanged = 0;

/// The ids of a new plan for the session's criteria. Absent when none fits them.
std::optional<std::vector<std::string>> makePlan() {
    if (!session().makePlan()) return std::nullopt;
    runtime().track("planner.plan",
        {.budget_user = std::to_string(session().planCriteria->budget),
            .budget_planner = decimalText(euros(session().plan->total()), 2),
            .recipe_count = std::to_string(session().planCriteria->meals),
            .guests = std::to_string(session().plannerGuests())});
    std::vector<std::string> ids;
    for (const auto* recipe : session().plan->slots) ids.push_back(recipe->id);
    return ids;
}

} // namespace

TavlocoreMealPlannerFormViewModel::TavlocoreMealPlannerFormViewModel()
    : ContractViewModel(kind, Follows::always) {
    // Changes of the criteria are never delayed: each state overwrites the page's, and a late one would undo what was
    // typed since. The first state is an answer like any other, and tells of the session as it is when it comes.
    follow(session().planCriteria.changes(), [this] { publish(); });
    follow(session().preferences.changes(), [this] { publish(); });
    if (!isSilenced() && answersAtOnce()) publish();
}

void TavlocoreMealPlannerFormViewModel::onInitComponent() {
    if (!accepts("onInitComponent")) return;
    status_ = TavlocoreComponentUiState::idle;
    refresh();
}

void TavlocoreMealPlannerFormViewModel::setBudgetAmount(std::int32_t amount) {
    if (accepts("setBudgetAmount", {amount})) take(amount, unchanged, unchanged);
}

void TavlocoreMealPlannerFormViewModel::setNumberOfGuestsAmount(std::int32_t amount) {
    if (accepts("setNumberOfGuestsAmount", {amount})) take(unchanged, unchanged, amount);
}

void TavlocoreMealPlannerFormViewModel::setNumberOfMealsMealCount(std::int32_t mealCount) {
    if (accepts("setNumberOfMealsMealCount", {mealCount})) take(unchanged, mealCount, unchanged);
}

void TavlocoreMealPlannerFormViewModel::getRecipesMaxCountForBudgetConstraintBudget(
    std::int32_t budget, std::int32_t guestCount) {
    if (accepts("getRecipesMaxCountForBudgetConstraintBudget", {budget, guestCount}))
        take(budget, unchanged, guestCount);
}

void TavlocoreMealPlannerFormViewModel::getRecipesForBudgetConstraintBudget(
    std::int32_t budget, std::int32_t mealCount, std::int32_t guestCount, TavlocorePlanCompletion completionHandler) {
    if (!accepts("getRecipesForBudgetConstraintBudget", {budget, mealCount, guestCount}, completionHandler)) return;

    const bool isValid = budget >= 1 && mealCount >= 1 && isGuestCount(guestCount);
    if (isValid) take(budget, mealCount, guestCount);
    // Values that were not taken stay in this model's state, so that its page shows them beside the error.
    uiState.update({
        .uiState = TavlocoreComponentUiState::loading,
        .budget = budget,
        .numberOfGuests = guestCount,
        .numberOfMeals = mealCount,
        .recipeMaxCount = currentState().recipeMaxCount,
    });
    // A refused request keeps the earlier plan, as when none fits.
    const bool isRefused = runtime().fateOf(Request::command) == Fate::failed;
    const auto ids = isValid && !isRefused ? makePlan() : std::nullopt;
    status_ = ids ? TavlocoreComponentUiState::success : TavlocoreComponentUiState::error;
    if (isValid) {
        refresh();
    } else {
        announce(&TavlocoreMealPlannerFormContractState::uiState, status_);
    }
    runtime().answer([ids, complete = std::move(completionHandler)] {
        if (complete) complete(ids, ids ? std::nullopt : std::optional(TavlocoreError{"No plan fits these criteria."}));
    });
}

void TavlocoreMealPlannerFormViewModel::publish() {
    const auto& criteria = *session().planCriteria;
    uiState.update({
        .uiState = status_,
        .budget = criteria.budget,
        .numberOfGuests = session().plannerGuests(),
        .numberOfMeals = criteria.meals,
        .recipeMaxCount = session().planner().mostMeals(criteria.budgetInCents()),
    });
}

const TavlocoreBudgetRepository& TavlocoreBudgetRepository::companion() {
    static const TavlocoreBudgetRepository repository;
    return repository;
}

std::int32_t TavlocoreBudgetRepository::guestCount() const {
    return session().plannerGuests();
}

} // namespace tavlo
