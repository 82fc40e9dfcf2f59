#pragma once

#include "tavlocore/Records/Ingredient.h"
#include "tavlocore/Records/LazyList.h"
#include "tavlocore/Records/Sponsor.h"
#include "tavlocore/Records/Tag.h"

namespace tavlo {

struct TavlocoreRecipePricing {
    double price = 0;
    double pricePerServe = 0;

    bool operator==(const TavlocoreRecipePricing&) const = default;
};

struct TavlocoreRecipeStepAttributes {
    std::optional<std::string> stepDescription{};
};

struct TavlocoreRecipeStep {
    std::string id{};
    std::optional<TavlocoreRecipeStepAttributes> attributes{};
};

struct TavlocoreRecipeAttributes {
    std::string title{};
    std::string mediaUrl{};
    /// 1 easy, 2 medium, 3 hard.
    std::optional<std::int32_t> difficulty{};
    std::int32_t numberOfGuests = 4;
    /// For `numberOfGuests`.
    std::optional<TavlocoreRecipePricing> price{};
};

struct TavlocoreRecipeRelationships {
    std::optional<Relation<TavlocoreIngredient>> ingredients{};
    std::optional<Relation<TavlocoreSponsor>> sponsors{};
    std::optional<Relation<TavlocoreTag>> tags{};
};

struct TavlocoreRecipe {
    std::string id{};
    std::optional<TavlocoreRecipeAttributes> attributes{};
    std::optional<TavlocoreRecipeRelationships> relationships{};
    /// Made when first read: a page shows them only on its cooking tab.
    LazyList<TavlocoreRecipeStep> sortedStep{};
    /// Durations read "15m", "1h30m" or "0m".
    std::string totalTime{};
    std::string preparationTimeIos{};
    std::string cookingTimeIos{};
    std::string restingTimeIos{};
    bool isSponsored = false;
};

/// Asks for the recipes that suit the preferences and hold these words, those that use the most of these products
/// first. With products given, a recipe uses at least one, or an alternative to it.
struct TavlocoreSuggestionsCriteria {
    std::vector<std::string> productIds{};
    std::string words{};
};

} // namespace tavlo
