#pragma once

#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Records/Recipe.h"

namespace tavlo {

/// A planned recipe as it stands in the basket.
struct BasketRecipeData {
    /// Not null.
    Ref<TavlocoreRecipe> recipe{};
    /// For `guests`.
    double price = 0;
    std::int64_t guests = 0;
    /// A new price, a change of guests or the recipe's removal is on its way.
    bool isReloading = false;
    std::int64_t totalProductCount = 0;
    bool isExpandable = false;
    bool isExpanded = false;
    std::string id = recipe ? recipe->id : "";
};

struct BasketRecipeOverviewParameters {
    Size recipeCardDimensions{};
    BasketRecipeData data{};
    Action onDeleteRecipe{};
    /// Opens the row, or closes it again.
    Action onExpand{};
    std::function<void(std::int64_t)> onUpdateGuests{};
    std::function<void(const std::string& recipeId)> onShowRecipeDetails{};
};
template <class T>
concept BasketRecipeOverviewProtocol = Template<T, BasketRecipeOverviewParameters>;
using TypeSafeBasketRecipeOverview = Slot<BasketRecipeOverviewParameters>;

} // namespace tavlo
