#pragma once

#include "tavlocore/Internal/Prices.h"

#include <random>

namespace tavlo {

/// What the shopper asks of the planner. Every value is at least 1.
struct PlanCriteria {
    /// In whole euros.
    std::int32_t budget = 60;
    std::int32_t meals = 4;
    /// Absent until the shopper chooses; the preferences' count stands in.
    std::optional<std::int32_t> guests;

    Cents budgetInCents() const { return Cents{budget} * 100; }

    bool operator==(const PlanCriteria&) const = default;
};

/// Different recipes, one a slot, each priced on its own.
struct Plan {
    /// Null for an empty slot. There are none before the first plan.
    Recipes slots;
    std::int32_t guests = 1;

    Cents priceOf(const Recipe* recipe) const { return recipe ? recipe->priceFor(guests) : 0; }
    Cents total() const;
    bool contains(const Recipe& recipe) const;
    bool hasSlot(std::int32_t index) const { return index >= 0 && std::cmp_less(index, slots.size()); }
};

/// The most that a recipe may cost in place of one that costs `replaced`: what the budget leaves, or no more than
/// before in a plan that is over its budget.
inline Cents replacementAllowance(Cents budget, Cents total, Cents replaced) {
    return replaced + std::max<Cents>(budget - total, 0);
}

/// Chooses among recipes by what they cost. Those with nothing to buy make no meal.
class Planner {
public:
    Planner(const Recipes& recipes, std::int32_t guests, Prices& prices);

    std::int32_t guests() const { return guests_; }

    std::int32_t mostMeals(Cents budget) const;
    /// Finds one whenever `meals` is at most `mostMeals(budget)`.
    std::optional<Plan> plan(Cents budget, std::int32_t meals, std::mt19937& random) const;

private:
    struct Candidate {
        Cents price;
        const Recipe* recipe;
    };

    std::int32_t guests_;
    /// The cheapest first.
    std::vector<Candidate> candidates_;
};

} // namespace tavlo
