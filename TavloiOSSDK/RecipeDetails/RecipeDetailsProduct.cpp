/*
 * Draws one ingredient's product with the template that fits its state. The body keeps a view
 * model for the core's entry, picks a template from the loading state and the entry's status, and
 * has a short-lived `Row` fill in the template's parameters. What the shopper does goes back to
 * the core as events or calls on the entry, and the row changes only when the core's state does.
 */
#include "TavloiOSSDK/RecipeDetails/RecipeDetailsProduct.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"

namespace tavlo {
namespace {

using Entry = std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>;

// This action and the ones below hold the entry by shared pointer, so it stays alive for as long
// as a template keeps the action.
Action adds(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry()); };
}

Action replaces(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry()); };
}

// Serves both for turning down a proposed product and for deleting one already in the basket.
Action ignores(const Entry& entry) {
    return [entry] { entry->ignoreBasketEntryInRecipe(); };
}

auto updatesQuantity(const Entry& entry) {
    return [entry](std::int64_t quantity) {
        entry->setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{saturated(quantity)});
    };
}

// Covers the entry, its selected item and that item's attributes, which `productData` dereferences
// unchecked.
bool hasProduct(const Ref<TavlocoreBasketEntry>& entry) {
    return entry && entry->selectedItem && entry->selectedItem->attributes;
}

/// What a row draws with.
struct Row {
    // These are references into the row being drawn, so a `Row` must not outlive the body call.
    // Actions therefore copy the entry and never capture the `Row`.
    const RecipeDetailsProductProtocol& params;
    const Entry& entry;
    const Binding<std::int64_t>& guestCount;
    std::int64_t defaultRecipeGuest;

    RecipeProductData productData(const BasketEntryInRecipeVM& productVM) const;
    View unaddedProduct(const BasketEntryInRecipeVM& productVM) const;
    View addedProduct(const BasketEntryInRecipeVM& productVM, Binding<bool> isPressed) const;
    View ignoredProduct(const Ref<TavlocoreIngredient>& ingredient) const;
};

// Call it only after `hasProduct` has returned true for the same entry.
RecipeProductData Row::productData(const BasketEntryInRecipeVM& productVM) const {
    const auto& basketEntry = *productVM.entry.get();
    const auto& item = *basketEntry.selectedItem;
    const auto& ingredient = productVM.ingredient.get();
    const auto amount = attributesOf(ingredient);
    // Scales from the recipe's guests to the current ones: 200 written for 4 guests becomes 300
    // for 6. A missing quantity goes in as an empty string.
    const auto quantity = scaledQuantity(amount.quantity.value_or(""), guestCount.get(), defaultRecipeGuest);
    const auto& attributes = basketEntry.attributes;
    // Without attributes or a list of recipe ids the count is 0; otherwise it is the length of the
    // list.
    const auto recipeCount = attributes && attributes->recipeIds ? attributes->recipeIds->size() : 0;
    return {
        .unitPrice = basketEntry.unitPrice,
        .formattedProductPrice = currencyFormatted(basketEntry.unitPrice),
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
        .guestsCount = guestCount,
        .defaultRecipeGuest = defaultRecipeGuest,
        .isSponsored = entry->isSponsored(),
        .ean = item.attributes->ean,
    };
}

View Row::unaddedProduct(const BasketEntryInRecipeVM& productVM) const {
    // Before the model has a state, the product counts as idle.
    const auto status = fieldOf(productVM.state.get(), &TavlocoreBasketEntryContractState::status);
    return params.unaddedProduct.content({
        .data = productData(productVM),
        .productStatus = status.value_or(TavlocoreComponentUiState::idle),
        .onAddProduct = adds(entry),
        .onIgnoreProduct = ignores(entry),
        .onChooseProduct = replaces(entry),
    });
}

// A locked entry stays on this template and is only marked as updating, whereas a loading one is
// replaced by the loading template.
View Row::addedProduct(const BasketEntryInRecipeVM& productVM, Binding<bool> isPressed) const {
    return params.addedProduct.content({
        .data = productData(productVM),
        .updatingQuantity = entry->currentState().status == TavlocoreComponentUiState::locked,
        .productQuantityPressed = std::move(isPressed),
        .onDeleteProduct = ignores(entry),
        .onChangeProduct = replaces(entry),
        .updateProductQuantity = updatesQuantity(entry),
    });
}

// The quantity stays as the recipe writes it, unlike in `productData`, so the template gets both
// guest counts to scale with. It needs the ingredient but no selected item.
View Row::ignoredProduct(const Ref<TavlocoreIngredient>& ingredient) const {
    const auto amount = attributesOf(ingredient);
    return params.ignoredProduct.content({
        .ingredientName = ingredient->name,
        .ingredientQuantity = amount.quantity,
        .ingredientUnit = amount.unit,
        .guestsCount = guestCount.get(),
        .defaultRecipeGuest = defaultRecipeGuest,
        .onChooseProduct = replaces(entry),
    });
}

} // namespace

RecipeDetailsProduct::RecipeDetailsProduct(Shared<const RecipeDetailsProductProtocol> params, Entry entry,
    Binding<std::int64_t> guestCount, std::int64_t defaultRecipeGuest)
    : params_(std::move(params))
    , entry_(std::move(entry))
    , guestCount_(std::move(guestCount))
    , defaultRecipeGuest_(defaultRecipeGuest) {}

View RecipeDetailsProduct::body(Context& context) const {
    // Made from the first entry and kept between drawings, which is why a row cannot be given
    // another entry later.
    const auto productVM = context.stateObject<BasketEntryInRecipeVM>(entry_);
    // Held by the row, above the choice of template, so it survives a spell of loading or a change
    // of status.
    const auto productQuantityPressed = context.state(false);
    const Row row{*params_, entry_, guestCount_, defaultRecipeGuest_};

    const auto loading = [&] { return params_->loadingProduct.content({}); };
    const auto product = [&] {
        // This comes before the status check, so even an ignored entry draws nothing when it has
        // no selected item.
        if (!hasProduct(productVM->entry.get())) return EmptyView();
        const auto& status = productVM->entry.get()->status;
        // Each template has its own id, so its inner state is not carried over to the next one.
        // Ignored and deleted share an id and count as the same view.
        if (status == "initial") return row.unaddedProduct(*productVM) | id("unadded");
        if (status == "active") return row.addedProduct(*productVM, productQuantityPressed) | id("added");
        if (status == "ignored" || status == "deleted") {
            return row.ignoredProduct(productVM->ingredient.get()) | id("ignored");
        }
        // A status not named above shows the loading template.
        return loading() | id("loading");
    };
    // Loading wins over the entry's status, so an active product gives way to the loading template
    // meanwhile.
    const bool isLoading = entry_->currentState().status == TavlocoreComponentUiState::loading;
    // The entry's running is tied to the stack and not to its content, so swapping templates
    // inside does not touch it.
    return VStack(when(isLoading, loading, product)) | runsWhileShown(entry_);
}

} // namespace tavlo
