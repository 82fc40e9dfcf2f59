#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"

namespace tavlo {

/// A card that fetches its recipe when it comes on screen, and reports an impression once it has shown it for a second.
/// Give it one of `recipeId`, `recipe` and `criteria`. It keeps its recipe while it keeps its place, so a card that may
/// be given another needs that recipe's id as its identity.
struct TAVLO_API CatalogRecipeCard {
    std::optional<std::string> recipeId{};
    /// Only names the recipe: what is drawn always comes from the core.
    Ref<TavlocoreRecipe> recipe{};
    /// The best match is fetched anew at each appearance.
    std::optional<TavlocoreSuggestionsCriteria> criteria{};
    /// Unused: the card shows the guests in the basket, or else the recipe's own.
    std::optional<std::int64_t> numberOfGuests{};
    Size recipeCardDimensions{};
    TypeSafeCatalogRecipeCard cardTemplate;
    TypeSafeRecipeCardLoading loadingTemplate;
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
    std::function<void(const std::string& recipeId)> onCallToAction{};

    View body(Context& context) const;
};

} // namespace tavlo
