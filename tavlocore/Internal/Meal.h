#pragma once

#include "tavlocore/Internal/Catalogue.h"

namespace tavlo {

enum class LineStatus { proposed, added, ignored, deleted, atHome, unavailable };

/// Neither in the basket nor proposed for it.
inline bool isSetAside(LineStatus status) {
    return status != LineStatus::proposed && status != LineStatus::added;
}

/// What the shopper makes of one line of a recipe.
struct Choice {
    const Line* line = nullptr;
    /// Null only while the line is unavailable.
    const Product* product = nullptr;
    LineStatus status = LineStatus::proposed;
};

/// What the shop proposes for a line before the shopper chooses.
Choice firstChoice(const Line& line);

/// The packs that a choice with a product takes when it shares nothing.
std::int32_t packsFor(const Choice& choice, std::int32_t guests);

/// A recipe as the shopper wants it, in the basket or not.
struct Meal {
    /// With the products that the shop proposes.
    Meal(const Recipe& recipe, std::int32_t guestCount);

    std::int32_t guests;
    /// One for each line of the recipe, in order.
    std::vector<Choice> choices;
    /// Whether the planner put it into the basket.
    bool isPlanned = false;
    /// Its share of the basket's total.
    Cents price = 0;

    Choice& choice(const Line& line) { return choices.at(indexOf(line)); }
    const Choice& choice(const Line& line) const { return choices.at(indexOf(line)); }

    std::int32_t count(LineStatus status) const;
    std::int32_t packsFor(const Choice& choice) const { return tavlo::packsFor(choice, guests); }
    Cents priceOfProposed() const;

private:
    friend class Basket;

    /// The recipe's own price, while the meal is as it was made for the recipe's guests: a long recipe's proposed
    /// products lie all over the catalogue. The basket forgets it at the first change.
    std::optional<Cents> priceAsMade_;

    static std::size_t indexOf(const Line& line) { return static_cast<std::size_t>(&line - line.recipe->lines.data()); }
};

} // namespace tavlo
