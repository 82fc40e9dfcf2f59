/*
 * Defines what the item selector hands to its templates for the selected product, the options and
 * the page without results. Each record comes with a concept that tells whether a type is a
 * template for it, and a `Slot` alias under which the page stores one.
 */
#pragma once

#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Records/Item.h"
#include "tavlocore/Ref.h"

namespace tavlo {

struct ItemSelectorSelectedProductParameters {
    /// Never null.
    Ref<TavlocoreItem> product{};
    std::function<void(const std::string& productId)> onSeeItemDetails{};
};
template <class T>
concept ItemSelectorSelectedProductProtocol = Template<T, ItemSelectorSelectedProductParameters>;
using TypeSafeItemSelectorSelectedProduct = Slot<ItemSelectorSelectedProductParameters>;

struct ItemSelectorOptionProductsParameters {
    // The page drops null products before filling this; the list can still be empty.
    List<TavlocoreItem> products{};
    // Takes the product itself and not its id, since the selection event carries the whole item.
    std::function<void(const Ref<TavlocoreItem>& product)> onItemSelected{};
    std::function<void(const std::string& productId)> onSeeItemDetails{};
};
template <class T>
concept ItemSelectorOptionProductsProtocol = Template<T, ItemSelectorOptionProductsParameters>;
using TypeSafeItemSelectorOptionProducts = Slot<ItemSelectorOptionProductsParameters>;

struct ItemSelectorNoResultsParameters {
    std::string title{};
    // Set only after a search without results; absent before a search and in other empty states.
    std::optional<std::string> subtitle{};
    /// False when it is a search that found nothing.
    bool hasNoSubstitutes = false;
    /// Leaves the page without choosing.
    Action goBack{};
};
template <class T>
concept ItemSelectorNoResultsProtocol = Template<T, ItemSelectorNoResultsParameters>;
using TypeSafeItemSelectorNoResults = Slot<ItemSelectorNoResultsParameters>;

} // namespace tavlo
