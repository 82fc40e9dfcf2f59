/*
 * Scales a recipe's amounts to a number of guests, turns them into whole packs and prices, and
 * finds a line by its joined id.
 */
#include "tavlocore/Internal/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

/// Three thirds of a pack are one pack, whatever the rounding made of them.
constexpr double tolerance = 1e-9;

} // namespace

bool isCountable(double packs) {
    return packs - tolerance <= mostPacks;
}

std::int32_t wholePacks(double packs) {
    // 1.2 gives 2, 0.2 gives 1, and a hair over 1 still gives 1. Beyond what isCountable accepts,
    // the result may not fit the cast.
    return static_cast<std::int32_t>(std::max(std::ceil(packs - tolerance), 1.0));
}

double Line::packsOf(const Product& product, std::int32_t guests) const {
    // 400 g written for 4 guests is 0.8 of a 500 g pack; for 6 guests it is 1.2.
    return amount.packsOf(product.pack) * guests / recipe->guests;
}

Cents Line::priceFor(std::int32_t guests) const {
    if (isAtHome() || ingredient->products.empty()) return 0;
    const auto& product = *ingredient->products.front();
    return product.price * wholePacks(packsOf(product, guests));
}

Cents Recipe::priceOfLines(std::int32_t guestCount) const {
    Cents price = 0;
    for (const auto& line : lines) price += line.priceFor(guestCount);
    return price;
}

TavlocoreRecipePricing pricingOf(Cents cents, std::int32_t guests) {
    const double price = euros(cents);
    return {.price = price, .pricePerServe = price / guests};
}

TavlocoreRecipePricing Recipe::pricingFor(std::int32_t guestCount) const {
    return pricingOf(priceFor(guestCount), guestCount);
}

const Line* Catalogue::findLine(std::string_view id) const {
    // Either id may hold a slash.
    for (auto slash = id.find('/'); slash != std::string_view::npos; slash = id.find('/', slash + 1)) {
        // For "a/b/c" this tries recipe "a" with ingredient "b/c", then recipe "a/b" with
        // ingredient "c".
        const auto* recipe = recipes.find(id.substr(0, slash));
        if (!recipe) continue;
        const auto ingredientId = id.substr(slash + 1);
        for (const auto& line : recipe->lines) {
            if (line.ingredient->id == ingredientId) return &line;
        }
    }
    return nullptr;
}

} // namespace tavlo
