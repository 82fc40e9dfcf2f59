#include "tavlocore/Internal/Meal.h"

#include <algorithm>

namespace tavlo {

Meal::Meal(const Recipe& recipe, std::int32_t guestCount)
    : guests(guestCount) {
    for (const auto& line : recipe.lines) {
        const auto& ingredient = *line.ingredient;
        if (ingredient.products.empty()) {
            choices.push_back({&line, nullptr, LineStatus::unavailable});
        } else {
            const auto status = line.isAtHome() ? LineStatus::atHome : LineStatus::proposed;
            choices.push_back({&line, ingredient.products.front(), status});
        }
    }
}

std::int32_t Meal::count(LineStatus status) const {
    return static_cast<std::int32_t>(std::ranges::count(choices, status, &Choice::status));
}

std::int32_t Meal::packsFor(const Choice& choice) const {
    return wholePacks(choice.line->packsOf(*choice.product, guests));
}

Cents Meal::priceOfProposed() const {
    Cents sum = 0;
    for (const auto& each : choices) {
        if (each.status == LineStatus::proposed) sum += each.product->price * packsFor(each);
    }
    return sum;
}

} // namespace tavlo
