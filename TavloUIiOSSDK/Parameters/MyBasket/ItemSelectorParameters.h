/*
 * Collects the item selector's actions and view options, then fills the base with the slots
 * followed by the actions.
 */
#pragma once

#include "TavloiOSSDK/MyBasket/ItemSelector.h"

namespace tavlo::ui {

using ItemSelectorViewOptions = ItemSelectorSlots;

struct ItemSelectorParameters : ItemSelectorParametersProtocol {
    ItemSelectorParameters(ItemSelectorActions actions, const ItemSelectorViewOptions& viewOptions)
        : ItemSelectorParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
