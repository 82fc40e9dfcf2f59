#pragma once

#include "tavlocore/Internal/Meal.h"
#include "tavlocore/Records/BasketEntry.h"

namespace tavlo {

/// One product of the basket. Its id is the product's.
struct Entry {
    const Product* product = nullptr;
    /// Added for no recipe.
    std::int32_t ownPacks = 0;
    /// How many more, or fewer, the shopper wants than the recipes need. It outlasts a change of guests.
    std::int32_t adjustment = 0;
    /// The lines that share the packs.
    std::vector<const Line*> uses;
    std::int32_t quantity = 0;

    Cents price() const { return product->price * quantity; }
    Recipes recipes() const;
};

/// A recipe's meal as the basket keeps it, read in place, or else made as the recipe is written. It is read before the
/// basket changes.
class BasketMeal {
public:
    BasketMeal(const Meal* kept, const Recipe& recipe)
        : kept_(kept) {
        if (!kept) made_.emplace(recipe, recipe.guests);
    }

    const Meal& operator*() const { return kept_ ? *kept_ : *made_; }
    const Meal* operator->() const { return &**this; }

private:
    const Meal* kept_;
    std::optional<Meal> made_;
};

/// The shopper's choices for each recipe, and the entries that follow from them. A recipe is in the basket while one
/// of its lines is. A change that would take more than `mostPacks` of a product, for a line or for the basket, is
/// refused: it returns false and the basket stays as it was.
class Basket {
public:
    /// Both in the order in which they came.
    const Recipes& recipes() const { return recipes_; }
    const std::vector<Entry>& entries() const { return entries_; }

    bool contains(const Recipe& recipe) const;
    /// Null when it is not in the basket.
    const Entry* findEntry(std::string_view productId) const;
    /// Null until the shopper has opened or added the recipe.
    const Meal* findMeal(const Recipe& recipe) const;
    /// The same, or else the recipe as it is written.
    BasketMeal meal(const Recipe& recipe) const { return {findMeal(recipe), recipe}; }
    Choice choice(const Line& line) const;
    std::int32_t guests(const Recipe& recipe) const;
    Cents total() const;

    /// Starts the recipe's choices afresh, unless it is in the basket or came from the planner.
    void open(const Recipe& recipe, std::int32_t guests);
    /// For guests from 1 to `mostGuests`.
    bool setGuests(const Recipe& recipe, std::int32_t guests);
    bool addProposed(const Recipe& recipe);
    bool addPlanned(const Recipe& recipe, std::int32_t guests);
    void remove(const Recipe& recipe);

    bool add(const Line& line);
    void ignore(const Line& line);
    /// A line that was set aside goes into the basket with it; any other keeps its status.
    bool choose(const Line& line, const Product& product);

    bool addOnItsOwn(const Product& product);
    /// 0 deletes the lines that use the product.
    bool setQuantity(std::string_view productId, std::int32_t quantity);
    bool replace(std::string_view productId, const Product& replacement);

    /// The checkout's address, with the entries and the total in place of any `products` and `total` that it has. It
    /// counts as handed over until the entries change.
    std::string handOver(const std::string& checkout);
    void abortHandOver() { handedOver_.reset(); }
    bool isHandedOver() const { return handedOver_.has_value(); }

private:
    Meal& editMeal(const Recipe& recipe);
    Entry& editEntry(const Product& product);
    void indexEntries();

    /// Makes a change to the meals of `touched` and to the entries. `changed` may have come into the basket.
    template <class Change>
    bool attempt(const Recipes& touched, const Recipe* changed, Change change);
    /// Works the entries and the prices out again. False when a line or an entry takes more than `mostPacks`.
    bool settle(const Recipe* changed = nullptr);
    bool settleQuantity(Entry& entry);
    void sharePrice(const Entry& entry);
    std::string query() const;

    std::unordered_map<const Recipe*, Meal> meals_;
    Recipes recipes_;
    std::vector<Entry> entries_;
    /// Where each product's entry is, by the product's id.
    std::unordered_map<std::string_view, std::size_t> entryIndex_;
    std::optional<std::string> handedOver_;
};

/// So many packs of a product, as an entry that `recipes` share.
TavlocoreBasketEntry entryRecord(const Product& product, std::int32_t quantity, const Recipes& recipes);

} // namespace tavlo
