#pragma once

#include <cstdint>

namespace tavlo {

/// What the shopper asks of the meal planner.
struct MealPlannerCriteria {
    double availableBudget = 0;
    std::int64_t numberOfGuests = 0;
    std::int64_t numberOfMeals = 0;
    /// The most meals that the budget allows for that many guests, as the core last reported it.
    std::int64_t maxRecipesForBudget = 0;

    bool operator==(const MealPlannerCriteria&) const = default;
};

} // namespace tavlo
