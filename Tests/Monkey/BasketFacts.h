#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace example {

/// What the core says of the basket, through its public models. Money in cents.
struct BasketFacts {
    struct Entry {
        std::string productId;
        std::int32_t packs = 0;
        std::int64_t price = 0;
        std::vector<std::string> recipeIds;
    };
    struct Recipe {
        std::string id;
        std::int32_t guests = 0;
        std::int64_t share = 0;
        /// Of its lines in the basket: by ingredient id, the product that serves it.
        std::map<std::string, std::string, std::less<>> products;
    };

    std::vector<Entry> entries;
    std::vector<Recipe> recipes;
    std::int64_t total = 0;
    /// Where the basket would be handed over; empty when it cannot be, or was not asked.
    std::string address;

    /// The core must answer at once while it reads.
    static BasketFacts read();
    /// The same, with the address. Asking for it changes the basket twice and tells the analytics of a hand-over,
    /// though it leaves a hand-over as it found it.
    static BasketFacts readWithAddress();

    const Recipe* findRecipe(const std::string& id) const;
};

std::int64_t cents(double euros);

} // namespace example
