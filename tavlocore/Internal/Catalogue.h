#pragma once

#include "tavlocore/Internal/Amount.h"
#include "tavlocore/Internal/MadeOnDemand.h"
#include "tavlocore/Internal/Table.h"
#include "tavlocore/Records/Item.h"
#include "tavlocore/Records/Package.h"

namespace tavlo {

using Cents = std::int64_t;

inline double euros(Cents cents) {
    return static_cast<double>(cents) / 100;
}

/// The guests that a recipe may be written, and cooked, for.
inline constexpr std::int32_t mostGuests = 1000;

/// The most packs of one product that a line, or the basket, takes. With the limit on prices a line costs less than
/// 10^12 cents, so sums stay exact in 64 bits.
inline constexpr std::int32_t mostPacks = 100'000;

inline bool isGuestCount(std::int64_t guests) {
    return guests >= 1 && guests <= mostGuests;
}

/// For `guests`, in euros.
TavlocoreRecipePricing pricingOf(Cents cents, std::int32_t guests);

/// The whole packs that cover `packs`: at least one. For what is countable.
std::int32_t wholePacks(double packs);
/// Whether `packs` come to at most `mostPacks` whole ones.
bool isCountable(double packs);

/// Something that the preferences can ask for, or rule out.
struct Tag {
    enum class Kind { diet, equipment, ingredient };

    /// With its kind in front: "diet/vegetarian".
    std::string id;
    Kind kind = Kind::diet;
    /// Offered without a search.
    bool isDefault = true;
    Ref<TavlocoreTag> record;
    std::string searchText;
};

struct Ingredient;

struct Product {
    std::string id;
    const Ingredient* ingredient = nullptr;
    Amount pack;
    Cents price = 0;
    double pricePerUnit = 0;
    Ref<TavlocoreItem> record;
    std::string searchText;
};

struct Ingredient {
    std::string id;
    std::string name;
    std::optional<std::string> picture;
    const Tag* tag = nullptr;
    /// The first is the proposed one.
    std::vector<const Product*> products;
    bool isAtHome = false;
};

struct Sponsor {
    std::string id;
    Ref<TavlocoreSponsor> record;
    List<TavlocoreSponsorBlock> blocks;
};

struct Recipe;

/// One ingredient of one recipe.
struct Line {
    const Recipe* recipe = nullptr;
    const Ingredient* ingredient = nullptr;
    /// For the recipe's own guests.
    Amount amount;
    /// Written without an amount, which counts as a pinch.
    bool isUnmeasured = false;

    /// In fractions of a pack.
    double packsOf(const Product& product, std::int32_t guests) const;
    /// Of the whole packs of its proposed product; 0 when at home or unavailable.
    Cents priceFor(std::int32_t guests) const;
    /// Not bought unless the shopper chooses a product for it.
    bool isAtHome() const { return ingredient->isAtHome || isUnmeasured; }
};

struct Recipe {
    std::string id;
    std::int32_t guests = 4;
    std::int32_t difficulty = 1;
    std::int32_t minutes = 0;
    /// What `priceFor` gives for its own guests, worked out once.
    Cents price = 0;
    std::vector<Line> lines;
    /// Its diets, its equipment and its ingredients.
    std::vector<const Tag*> tags;
    std::vector<const Tag*> diets;
    std::vector<const Sponsor*> sponsors;
    std::string title;
    std::string picture;
    std::int32_t preparationMinutes = 0;
    std::int32_t cookingMinutes = 0;
    std::int32_t restingMinutes = 0;
    /// Its steps one after the other, each up to its end in `stepEnds`: one allocation, not one a step.
    std::string stepTexts;
    std::vector<std::size_t> stepEnds;
    MadeOnDemand<TavlocoreRecipe> madeRecord;
    /// The title and the ingredients.
    std::string searchText;
    std::size_t titleSearchSize = 0;

    /// The start of `searchText`.
    std::string_view titleSearchText() const { return std::string_view(searchText).substr(0, titleSearchSize); }

    /// Of the whole packs of its proposed products, without what is at home or unavailable.
    Cents priceFor(std::int32_t guestCount) const { return guestCount == guests ? price : priceOfLines(guestCount); }
    /// The same, worked out from its lines.
    Cents priceOfLines(std::int32_t guestCount) const;
    /// Rounded to the nearest cent.
    Cents pricePerServe() const { return (price + guests / 2) / guests; }
    TavlocoreRecipePricing pricingFor(std::int32_t guestCount) const;
    /// With the records of its lines, one a line in their order, and of its steps.
    Ref<TavlocoreRecipe> record() const;
};

using Recipes = std::vector<const Recipe*>;

struct Package {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    Recipes recipes;
};

/// All that the catalogue file says. It does not change once read.
struct Catalogue {
    std::optional<std::string> storeName;
    std::optional<std::string> checkout;
    Table<Tag> tags;
    Table<Ingredient> ingredients;
    Table<Product> products;
    Table<Sponsor> sponsors;
    Table<Recipe> recipes;
    Table<Package> packages;

    /// By the id of its record, "<recipe>/<ingredient>". Null when unknown.
    const Line* findLine(std::string_view id) const;
};

/// What the view models hand out for a row.
template <class Row>
auto recordOf(const Row& row) {
    if constexpr (requires { row.record(); }) {
        return row.record();
    } else {
        return row.record;
    }
}

/// What the view models hand out for these rows.
template <class Row>
auto recordsOf(const std::vector<const Row*>& rows) {
    std::vector<decltype(recordOf(*rows.front()))> records;
    records.reserve(rows.size());
    for (const auto* row : rows) records.push_back(recordOf(*row));
    return records;
}

} // namespace tavlo
