#pragma once

#include <optional>
#include <string>

namespace tavlo {

struct TavlocoreIngredientAttributes {
    std::optional<std::string> name{};
    /// For the recipe's own guests; `TavlocoreQuantityFormatter` scales it.
    std::optional<std::string> quantity{};
    /// Empty for a count of pieces.
    std::optional<std::string> unit{};
    std::optional<std::string> pictureUrl{};
};

/// One line of one recipe: its id tells both.
struct TavlocoreIngredient {
    std::string id{};
    std::string name{};
    std::optional<TavlocoreIngredientAttributes> attributes{};
};

} // namespace tavlo
