#pragma once

#include "Example/App/InstantAnswers.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"

namespace example {

/// Plans four meals for two on 60 €, as the planner's form would. A catalogue that has no such plan leaves none.
inline void makeSamplePlan() {
    constexpr std::int32_t budget = 60;
    constexpr std::int32_t meals = 4;
    constexpr std::int32_t guests = 2;
    const InstantAnswers instant;
    tavlo::TavlocoreMealPlannerFormViewModel().getRecipesForBudgetConstraintBudget(budget, meals, guests, {});
}

/// The same, and puts the plan into the basket, as the results page would.
inline void validateSamplePlan() {
    const InstantAnswers instant;
    makeSamplePlan();
    tavlo::TavlocoreMealPlannerMealsViewModel().addRecipesToGroceriesList();
}

} // namespace example
