/*
 * Turns one basket entry into the data and actions of the host's product template. Values are read
 * from the entry and its state on each build, while deletion, quantity and replacement are sent to
 * the core instance.
 */
#include "TavloiOSSDK/PlannerBasket/Internal/BasketProduct.h"

#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

// Gives nothing unless the entry, its selected item and that item's attributes are all there. The
// fields below follow these pointers without further checks, so the test must come first.
std::optional<BasketProductData> productData(const BasketEntryVM& productVM) {
    const auto& entry = productVM.entry.get();
    if (!entry || !entry->selectedItem || !entry->selectedItem->attributes) return std::nullopt;

    const auto status = fieldOf(productVM.state.get(), &TavlocoreBasketEntryContractState::status);
    return BasketProductData{
        .price = entry->price,
        .name = capitalizingFirstLetter(entry->name),
        .description = detailedDescription(entry),
        .pictureURL = pictureURL(entry),
        .sharedRecipeCount = entry->shareInRecipeCount,
        .unitPrice = entry->unitPrice,
        .isReloading = status == TavlocoreComponentUiState::locked || status == TavlocoreComponentUiState::loading,
        .ean = entry->selectedItem->attributes->ean,
    };
}

} // namespace

View BasketProduct::body(Context& context) const {
    const auto productVM = context.stateObject<BasketEntryInRecipeVM>(entry);
    // This is a reference into the view model; the closures below capture by value and so hold
    // their own copy of it.
    const auto& instance = productVM->inRecipeInstance;

    const auto updateQuantity = [instance](std::int64_t quantity) {
        instance->setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{saturated(quantity)});
    };
    // The core hears of the replacement before the row does, so its event is already sent when the
    // host is asked to offer other products.
    const auto replace = [instance, replaceProduct = replaceProduct] {
        instance->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry());
        replaceProduct();
    };
    return VStack(ifPresent(productData(*productVM), [&](const BasketProductData& data) {
        return productTemplate.content({
            .data = data,
            .quantity = binding(productVM, &BasketEntryVM::productQuantity),
            .onDeleteProduct = [instance] { instance->ignoreBasketEntryInRecipe(); },
            .onQuantityChanged = updateQuantity,
            .onChangeProduct = replace,
        });
    }));
}

} // namespace tavlo
