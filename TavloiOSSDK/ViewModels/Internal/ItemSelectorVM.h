/*
 * Makes the core's item selector observable, mixing published fields with plain ones.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"

namespace tavlo {

class ItemSelectorVM : public TavlocoreItemSelectorViewModel, public BridgeModel {
public:
    // Plain, like the selection, ingredient and guest fields: `receive` announces their changes
    // itself, and code that writes them elsewhere must do the same.
    std::optional<TavlocoreItemSelectorContractState> localState;
    // Keeps the last loaded list through other states.
    Published<List<TavlocoreItem>> items{this};
    Published<std::optional<std::string>> placeholderText{this};
    Published<std::optional<std::string>> titleText{this};
    Ref<TavlocoreItem> selectedItem;
    std::string ingredientName;
    std::int64_t ingredientQuantity = 0;
    std::string ingredientUnit;
    std::int64_t guestCount = 4;
    /// The guests that `ingredientQuantity` is written for.
    std::int64_t defaultRecipeGuest = 4;

    ItemSelectorVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
