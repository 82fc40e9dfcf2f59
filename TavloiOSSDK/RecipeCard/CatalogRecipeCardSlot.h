/*
 * Defines what a catalog card template is given to draw one recipe, the concept a template must
 * meet, and the slot type that holds one.
 */
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Records/Recipe.h"

#include <functional>

namespace tavlo {

struct CatalogRecipeCardParameters {
    /// What the card must fill.
    Size recipeCardDimensions{};
    /// Never null.
    Ref<TavlocoreRecipe> recipe{};
    /// For one guest.
    double recipePrice = 0;
    std::int64_t numberOfGuests = 0;
    bool isCurrentlyInBasket = false;
    // CatalogRecipeCard sends the core a go-to-detail event here before it calls the owner's
    // onCallToAction.
    std::function<void(const std::string& recipeId)> onAddToBasket{};
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
};

template <class T>
concept CatalogRecipeCardProtocol = Template<T, CatalogRecipeCardParameters>;
using TypeSafeCatalogRecipeCard = Slot<CatalogRecipeCardParameters>;

} // namespace tavlo
