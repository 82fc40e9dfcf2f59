#pragma once

#include "Platform/Foundation/Url.h"
#include "tavlocore/Export.h"
#include "tavlocore/Records/BasketEntry.h"
#include "tavlocore/Records/Recipe.h"

namespace tavlo {

/// Empty for a recipe without attributes.
TAVLO_API std::string title(const Ref<TavlocoreRecipe>& recipe);
/// 1 when the recipe gives none.
TAVLO_API std::int64_t difficulty(const Ref<TavlocoreRecipe>& recipe);
/// Without a usable address, one that yields no picture.
TAVLO_API platform::Url pictureURL(const Ref<TavlocoreRecipe>& recipe);
/// Absent when the recipe, its relationships or that relation are.
TAVLO_API std::optional<List<TavlocoreIngredient>> ingredientsOf(const Ref<TavlocoreRecipe>& recipe);

/// Without a usable address, that of a local placeholder picture.
TAVLO_API platform::Url pictureURL(const Ref<TavlocoreBasketEntry>& entry);
/// The product's name, and its pack on a second line.
TAVLO_API std::string detailedDescription(const Ref<TavlocoreBasketEntry>& entry);

} // namespace tavlo
