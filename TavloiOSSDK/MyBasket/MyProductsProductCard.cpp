/*
 * Draws one basket entry as a product card and turns the shopper's actions into events. `body`
 * wraps the entry's core model in a `BasketEntryVM`; `productData` and `isLocked` read what the
 * wrapper publishes, while events, the loading check and the running of the model use the wrapped
 * instance. Without complete product data no card is drawn.
 */
#include "TavloiOSSDK/MyBasket/MyProductsProductCard.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryVM.h"

namespace tavlo {
namespace {

// Attributes and ids can each be missing, which counts as 0. Three ids give 3, and repeated ids
// are not merged.
std::int64_t recipeCount(const TavlocoreBasketEntry& entry) {
    return entry.attributes && entry.attributes->recipeIds ? std::ssize(*entry.attributes->recipeIds) : 0;
}

// Each link from the entry to its item's attributes is checked before it is followed, and a gap
// gives `nullopt` instead of a half-filled record. The unit, the picture and the recipe count are
// optional and fall back to "" or 0.
std::optional<MyProductData> productData(const BasketEntryVM& productVM) {
    const auto& entry = productVM.entry.get();
    if (!entry || !entry->selectedItem || !entry->selectedItem->attributes) return std::nullopt;
    const auto& item = *entry->selectedItem->attributes;
    return MyProductData{
        .unitPrice = entry->unitPrice,
        .pricePerUnitOfMeasurement = entry->pricePerUnitOfMeasurement,
        .name = item.name,
        .brand = item.brand,
        .capacity = entry->selectedItem->capacityCombined,
        .productQuantity = productVM.productQuantity.get(),
        .productUnit = item.capacityUnit.value_or(""),
        .formattedProductPrice = currencyFormatted(entry->unitPrice),
        .pictureURL = item.image.value_or(""),
        .numberOfRecipesSharingThisIngredient = recipeCount(*entry),
        .isSponsored = productVM.instance->isSponsored(),
        .ean = item.ean,
    };
}

// Loading locks the card as well. `body` checks for loading on the instance's current state,
// whereas this reads the published one, so the card doesn't rely on the two changing at the same
// moment.
bool isLocked(const BasketEntryVM& productVM) {
    const auto status = fieldOf(productVM.state.get(), &TavlocoreBasketEntryContractState::status);
    return status == TavlocoreComponentUiState::locked || status == TavlocoreComponentUiState::loading;
}

} // namespace

MyProductsProductCard::MyProductsProductCard(TypeSafeMyProductsProductCard productCard, TypeSafeLoading loadingProduct,
    std::shared_ptr<TavlocoreBasketEntryViewModel> basketEntryViewModel)
    : productCard_(std::move(productCard))
    , loadingProduct_(std::move(loadingProduct))
    , basketEntryViewModel_(std::move(basketEntryViewModel)) {}

View MyProductsProductCard::body(Context& context) const {
    const auto productVM = context.stateObject<BasketEntryVM>(basketEntryViewModel_);

    // Both callbacks capture this pointer by value instead of `this`, so they stay usable after
    // `body` has returned.
    const auto model = productVM->instance;
    const auto replace = [model] { model->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{}); };
    const auto updateQuantity = [model](std::int64_t quantity) {
        model->setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{saturated(quantity)});
    };
    const auto card = [&](const MyProductData& data) {
        return productCard_.content({
            .data = data,
            .isLocked = isLocked(*productVM),
            .onReplaceProduct = replace,
            .updateQuantity = updateQuantity,
        });
    };
    // Both branches are evaluated before `when` chooses, so `productData` also runs during loading
    // and has to cope with an entry that isn't there yet. `card` is called only if there is data.
    const auto content = when(model->currentState().status == TavlocoreComponentUiState::loading,
        loadingProduct_.content({}),
        VStack(ifPresent(productData(*productVM), card)));
    return VStack(content) | runsWhileShown(model);
}

} // namespace tavlo
