#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Records/Item.h"
#include "tavlocore/Ref.h"

namespace tavlo::ui {

/// One product of the item selector, with the button that chooses it.
struct ItemSelectorProductRow {
    /// Whether it is the product that is chosen now.
    bool isSelected = false;
    /// Never null.
    Ref<TavlocoreItem> product;
    std::function<void(const Ref<TavlocoreItem>&)> onSelectProduct;

    View body() const;
};

} // namespace tavlo::ui
