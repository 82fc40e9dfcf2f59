#pragma once

#include <random>
#include <string>

namespace example {

/// A valid catalogue of `recipeCount` recipes, drawn from `random`, as odd as the loader allows: long, accented,
/// right-to-left and control texts, extreme amounts, prices and guests, shared and missing products.
std::string madeUpCatalogue(std::mt19937& random, int recipeCount);

} // namespace example
