#pragma once

#include "tavlocore/Records/Item.h"
#include "tavlocore/Ref.h"

#include <cstdint>

namespace tavlo {

struct TavlocoreBasketEntryAttributes {
    /// The recipes in the basket that use the product.
    std::optional<std::vector<std::string>> recipeIds{};

    bool operator==(const TavlocoreBasketEntryAttributes&) const = default;
};

/// A product in the basket, or proposed for it.
struct TavlocoreBasketEntry {
    std::string id{};
    std::optional<TavlocoreBasketEntryAttributes> attributes{};
    Ref<TavlocoreItem> selectedItem{};
    /// Of the ingredient.
    std::string name{};
    /// "initial" (proposed), "active" (in the basket), "ignored", "deleted", "often_deleted" or "unavailable".
    std::string status{};
    /// Of all its packs.
    double price = 0;
    /// Of one pack.
    double unitPrice = 0;
    /// Of one `capacityUnit` of the item.
    double pricePerUnitOfMeasurement = 0;
    std::int32_t shareInRecipeCount = 0;
    bool isUnavailable = false;

    bool operator==(const TavlocoreBasketEntry&) const = default;
};

} // namespace tavlo
