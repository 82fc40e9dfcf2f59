/*
 * Turns a recipe into one choice a line, then counts and prices those choices for a number of
 * guests.
 */
#include "tavlocore/Internal/Meal.h"

#include <algorithm>

namespace tavlo {

Choice firstChoice(const Line& line) {
    const auto& products = line.ingredient->products;
    if (products.empty()) return {&line, nullptr, LineStatus::unavailable};
    return {&line, products.front(), line.isAtHome() ? LineStatus::atHome : LineStatus::proposed};
}

std::int32_t packsFor(const Choice& choice, std::int32_t guests) {
    return wholePacks(choice.line->packsOf(*choice.product, guests));
}

Meal::Meal(const Recipe& recipe, std::int32_t guestCount)
    : guests(guestCount) {
    choices.reserve(recipe.lines.size());
    // Kept in the recipe's order, because `indexOf` finds a choice by its line's place in the
    // recipe.
    for (const auto& line : recipe.lines) choices.push_back(firstChoice(line));
    // The first choices are the products that the recipe's price was worked out with.
    if (guests == recipe.guests) priceAsMade_ = recipe.price;
}

std::int32_t Meal::count(LineStatus status) const {
    return static_cast<std::int32_t>(std::ranges::count(choices, status, &Choice::status));
}

Cents Meal::priceOfProposed() const {
    if (priceAsMade_) return *priceAsMade_;
    Cents sum = 0;
    for (const auto& each : choices) {
        // The status is tested first: `firstChoice` leaves the product null on an unavailable
        // line, and only a proposed one is priced here.
        if (each.status == LineStatus::proposed) sum += each.product->price * packsFor(each);
    }
    return sum;
}

} // namespace tavlo
