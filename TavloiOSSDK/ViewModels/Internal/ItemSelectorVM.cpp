/*
 * Splits the core's item selector state into the fields that a page reads.
 */
#include "TavloiOSSDK/ViewModels/Internal/ItemSelectorVM.h"

namespace tavlo {

ItemSelectorVM::ItemSelectorVM() {
    mirror<ItemSelectorVM>(uiState, &ItemSelectorVM::receive);
}

void ItemSelectorVM::receive(const auto& value) {
    localState = value;
    // Asked of the core, so the fields below get values even when `value` is absent.
    const auto current = currentState();
    selectedItem = current.selectedItem;
    ingredientName = current.ingredientName;
    ingredientQuantity = current.ingredientQuantity;
    ingredientUnit = current.ingredientUnit;
    guestCount = current.guestCount;
    defaultRecipeGuest = current.defaultRecipeGuest;
    placeholderText = value ? value->searchPlaceholder : std::nullopt;
    titleText = value ? value->title : std::nullopt;
    // The items stay unless a success brings new ones, whereas the texts above go with the state.
    if (value) takeData(value->items, items);
    // Some of these fields are not published, so the change is announced by hand.
    objectWillChange();
}

} // namespace tavlo
