#include "TavloiOSSDK/RecipeDetails/RecipeDetailsProduct.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/RecipeDetails/Internal/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"

namespace tavlo {
namespace {

using Entry = std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>;

Action adds(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry()); };
}

Action replaces(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry()); };
}

Action ignores(const Entry& entry) {
    return [entry] { entry->ignoreBasketEntryInRecipe(); };
}

auto updatesQuantity(const Entry& entry) {
    return [entry](std::int64_t quantity) {
        entry->setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{saturated(quantity)});
    };
}

bool hasProduct(const Ref<TavlocoreBasketEntry>& entry) {
    return entry && entry->selectedItem && entry->selectedItem->attributes;
}

} // namespace

RecipeDetailsProduct::RecipeDetailsProduct(Shared<const RecipeDetailsProductProtocol> params, Entry entry,
    Binding<std::int64_t> guestCount, std::int64_t defaultRecipeGuest)
    : params_(std::move(params))
    , entry_(std::move(entry))
    , guestCount_(std::move(guestCount))
    , defaultRecipeGuest_(defaultRecipeGuest) {}

RecipeProductData RecipeDetailsProduct::productData(const BasketEntryInRecipeVM& productVM) const {
    const auto& entry = *productVM.entry.get();
    const auto& item = *entry.selectedItem;
    const auto& ingredient = productVM.ingredient.get();
    const auto amount = attributesOf(ingredient);
    const auto quantity = scaledQuantity(amount.quantity.value_or(""), guestCount_.get(), defaultRecipeGuest_);
    const auto recipeCount = entry.attributes && entry.attributes->recipeIds ? entry.attributes->recipeIds->size() : 0;
    return {
        .unitPrice = entry.unitPrice,
        .formattedProductPrice = currencyFormatted(entry.unitPrice),
        .name = item.attributes->name,
        .capacity = item.capacityCombined,
        .pictureURL = item.attributes->image.value_or(""),
        .brand = item.attributes->brand,
        .productQuantity = productVM.productQuantity.get(),
        .productUnit = item.attributes->capacityUnit.value_or(""),
        .ingredientName = ingredient->name,
        .ingredientQuantity = quantity,
        .ingredientUnit = amount.unit,
        .numberOfOtherRecipesSharingThisIngredient = std::int64_t(recipeCount),
        .guestsCount = guestCount_,
        .defaultRecipeGuest = defaultRecipeGuest_,
        .isSponsored = entry_->isSponsored(),
        .ean = item.attributes->ean,
    };
}

View RecipeDetailsProduct::unaddedProduct(const BasketEntryInRecipeVM& productVM) const {
    const auto status = fieldOf(productVM.state.get(), &TavlocoreBasketEntryContractState::status);
    return params_->unaddedProduct.content({
        .data = productData(productVM),
        .productStatus = status.value_or(TavlocoreComponentUiState::idle),
        .onAddProduct = adds(entry_),
        .onIgnoreProduct = ignores(entry_),
        .onChooseProduct = replaces(entry_),
    });
}

View RecipeDetailsProduct::addedProduct(const BasketEntryInRecipeVM& productVM, Binding<bool> isPressed) const {
    return params_->addedProduct.content({
        .data = productData(productVM),
        .updatingQuantity = entry_->currentState().status == TavlocoreComponentUiState::locked,
        .productQuantityPressed = std::move(isPressed),
        .onDeleteProduct = ignores(entry_),
        .onChangeProduct = replaces(entry_),
        .updateProductQuantity = updatesQuantity(entry_),
    });
}

View RecipeDetailsProduct::ignoredProduct(const Ref<TavlocoreIngredient>& ingredient) const {
    const auto amount = attributesOf(ingredient);
    return params_->ignoredProduct.content({
        .ingredientName = ingredient->name,
        .ingredientQuantity = amount.quantity,
        .ingredientUnit = amount.unit,
        .guestsCount = guestCount_.get(),
        .defaultRecipeGuest = defaultRecipeGuest_,
        .onChooseProduct = replaces(entry_),
    });
}

View RecipeDetailsProduct::body(Context& context) const {
    const auto productVM = context.stateObject<BasketEntryInRecipeVM>(entry_);
    const auto productQuantityPressed = context.state(false);

    const auto loading = [&] { return params_->loadingProduct.content({}); };
    const auto product = [&] {
        if (!hasProduct(productVM->entry.get())) return EmptyView();
        const auto& status = productVM->entry.get()->status;
        if (status == "initial") return unaddedProduct(*productVM) | id("unadded");
        if (status == "active") return addedProduct(*productVM, productQuantityPressed) | id("added");
        if (status == "ignored" || status == "deleted") {
            return ignoredProduct(productVM->ingredient.get()) | id("ignored");
        }
        return loading() | id("loading");
    };
    const bool isLoading = entry_->currentState().status == TavlocoreComponentUiState::loading;
    return VStack(when(isLoading, loading, product)) | runsWhileShown(entry_);
}

} // namespace tavlo
