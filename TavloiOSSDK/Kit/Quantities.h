#pragma once

#include "tavlocore/QuantityFormatter.h"
#include "tavlocore/Records/Recipe.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

/// Assumed wherever the core names no number of guests.
inline constexpr std::int32_t defaultGuests = 4;

/// The guests that a recipe's quantities are written for. The recipe may be absent.
inline std::int64_t recipeGuestsOf(const Ref<TavlocoreRecipe>& recipe) {
    return recipe && recipe->attributes ? recipe->attributes->numberOfGuests : defaultGuests;
}

/// All absent for an ingredient that is null or has none.
inline TavlocoreIngredientAttributes attributesOf(const Ref<TavlocoreIngredient>& ingredient) {
    return ingredient && ingredient->attributes ? *ingredient->attributes : TavlocoreIngredientAttributes();
}

/// `quantity`, which is written for `recipeGuests`, for `currentGuests`.
inline float scaledQuantity(std::string_view quantity, std::int64_t currentGuests, std::int64_t recipeGuests) {
    const auto& formatter = TavlocoreQuantityFormatter::companion();
    return formatter.realQuantitiesQuantity(quantity, saturated(currentGuests), saturated(recipeGuests));
}

/// The same in words. Absent unless both the quantity and its unit are known.
inline std::optional<std::string> scaledQuantityText(const std::optional<std::string>& quantity,
    const std::optional<std::string>& unit, std::int64_t currentGuests, std::int64_t recipeGuests) {
    if (!quantity || !unit) return std::nullopt;
    const auto value = scaledQuantity(*quantity, currentGuests, recipeGuests);
    return TavlocoreQuantityFormatter::companion().readableFloatNumberValue(value, *unit);
}

} // namespace tavlo
