#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace example {

/// An amount in its measure's base unit: grams, millilitres or pieces of one kind.
struct Measure {
    double value = 0;
    std::string kind;
};

/// Reads an amount as recipes write it: "400 g", "1 1/2 Tablespoons", "2-3 cloves", "½ tsp.", "6". Throws
/// `std::runtime_error` for what it cannot read.
Measure readMeasure(std::string_view text);

/// The monkey's own reading of a catalogue: what it needs to judge the basket without the core's rules.
struct CatalogueFacts {
    struct Product {
        std::string ingredientId;
        Measure pack;
    };
    struct Recipe {
        std::int32_t guests = 4;
        /// By ingredient id, for `guests`.
        std::map<std::string, Measure, std::less<>> amounts;
    };

    std::map<std::string, Product, std::less<>> products;
    std::map<std::string, Recipe, std::less<>> recipes;

    /// Throws `std::runtime_error` for what it cannot read.
    static CatalogueFacts read(std::string_view json);
};

} // namespace example
