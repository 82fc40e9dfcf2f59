/*
 * Draws a plan of different recipes within a budget. The constructor sorts the priced recipes
 * once, and both `mostMeals` and `plan` rely on that order.
 */
#include "tavlocore/Internal/Plan.h"

#include <algorithm>

namespace tavlo {

Cents Plan::total() const {
    Cents sum = 0;
    for (const auto* recipe : slots) sum += priceOf(recipe);
    return sum;
}

bool Plan::contains(const Recipe& recipe) const {
    return std::ranges::find(slots, &recipe) != slots.end();
}

Planner::Planner(const Recipes& recipes, std::int32_t guests, Prices& prices)
    : guests_(guests) {
    for (const auto* recipe : recipes) {
        if (const auto price = prices.of(*recipe, guests); price > 0) candidates_.push_back({price, recipe});
    }
    std::ranges::stable_sort(candidates_, {}, &Candidate::price);
}

std::int32_t Planner::mostMeals(Cents budget) const {
    std::int32_t meals = 0;
    // Taking the cheapest first gives the highest count that any selection could reach.
    for (const auto& candidate : candidates_) {
        budget -= candidate.price;
        if (budget < 0) break;
        ++meals;
    }
    return meals;
}

/// Draws each meal among those that leave enough for the cheapest of the rest, so it never has to go back.
std::optional<Plan> Planner::plan(Cents budget, std::int32_t meals, std::mt19937& random) const {
    if (meals > mostMeals(budget)) return std::nullopt;
    Plan result{.guests = guests_};
    auto left = candidates_;
    for (auto later = static_cast<std::size_t>(meals); later-- > 0;) {
        Cents reserve = 0;
        for (std::size_t index = 0; index < later; ++index) reserve += left[index].price;
        // With prices 200, 300 and 500, a budget of 900 and two meals, 200 is held back and 700
        // may be spent, so all three can be drawn. Drawing 500 leaves 400, enough for either of
        // the others.
        const auto affordable = std::ranges::upper_bound(left, budget - reserve, {}, &Candidate::price) - left.begin();
        const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(random()) % affordable;
        result.slots.push_back(drawn->recipe);
        budget -= drawn->price;
        // Erasing in place keeps the rest sorted, as the next reserve and `upper_bound` need.
        left.erase(drawn);
    }
    return result;
}

} // namespace tavlo
