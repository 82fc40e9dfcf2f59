#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"

namespace tavlo {

class ItemSelectorVM : public TavlocoreItemSelectorViewModel, public BridgeModel {
public:
    std::optional<TavlocoreItemSelectorContractState> localState;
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

    ItemSelectorVM() {
        mirror(uiState, [this](const auto& value) {
            localState = value;
            const auto current = currentState();
            selectedItem = current.selectedItem;
            ingredientName = current.ingredientName;
            ingredientQuantity = current.ingredientQuantity;
            ingredientUnit = current.ingredientUnit;
            guestCount = current.guestCount;
            defaultRecipeGuest = current.defaultRecipeGuest;
            placeholderText = value ? value->searchPlaceholder : std::nullopt;
            titleText = value ? value->title : std::nullopt;
            if (value) takeData(value->items, items);
            objectWillChange();
        });
    }
};

} // namespace tavlo
