/*
 * Draws the row for one recipe ingredient and the product matched to it. A loading core state
 * comes first; otherwise the basket entry's own status text picks the unadded, added, ignored or
 * loading template. The templates get callbacks that pass the shopper's choice to the core model
 * and change nothing in the view themselves. What the core makes of it is read from the models
 * when body runs again.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsProduct.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/RecipeDetails/Internal/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"

namespace tavlo {
namespace {

using Entry = std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>;

// Like the other callbacks here, it shares ownership of the core model, so it stays valid after
// the row value is gone.
Action adds(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry()); };
}

// Serves choosing and changing alike: the unadded, added and ignored templates are all given this
// action.
Action replaces(const Entry& entry) {
    return [entry] { entry->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry()); };
}

// Also what an added product's delete button does: the entry is ignored, with no delete event of
// its own.
Action ignores(const Entry& entry) {
    return [entry] { entry->ignoreBasketEntryInRecipe(); };
}

auto updatesQuantity(const Entry& entry) {
    return [entry](std::int64_t quantity) {
        entry->setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{saturated(quantity)});
    };
}

// Checks the chain that productData follows without checks, so it must hold before productData is
// called.
bool hasProduct(const Ref<TavlocoreBasketEntry>& entry) {
    return entry && entry->selectedItem && entry->selectedItem->attributes;
}

// Absent attributes become default ones, so callers can read the amount without a test. The result
// is a copy; changing it leaves the ingredient as it was.
TavlocoreIngredientAttributes attributesOf(const TavlocoreIngredient& ingredient) {
    return ingredient.attributes.value_or(TavlocoreIngredientAttributes());
}

// Needs an entry that passes hasProduct and an ingredient that is not null.
RecipeProductData productData(const RecipeDetailsProduct& row, const BasketEntryInRecipeVM& model) {
    const auto& entry = *model.entry.get();
    const auto& item = *entry.selectedItem;
    const auto& ingredient = *model.ingredient.get();
    const auto amount = attributesOf(ingredient);
    // Worked out here for the current guests. The ignored template instead gets the quantity as
    // the recipe has it, along with both guest counts.
    const auto quantity = scaledQuantity(amount.quantity.value_or(""), row.guestCount.get(), row.defaultRecipeGuest);
    const auto recipeCount = entry.attributes && entry.attributes->recipeIds ? entry.attributes->recipeIds->size() : 0;
    return {
        .unitPrice = entry.unitPrice,
        .formattedProductPrice = currencyFormatted(entry.unitPrice),
        .name = item.attributes->name,
        .capacity = item.capacityCombined,
        .pictureURL = item.attributes->image.value_or(""),
        .brand = item.attributes->brand,
        .productQuantity = model.productQuantity.get(),
        .productUnit = item.attributes->capacityUnit.value_or(""),
        .ingredientName = ingredient.name,
        .ingredientQuantity = quantity,
        .ingredientUnit = amount.unit,
        .numberOfOtherRecipesSharingThisIngredient = std::int64_t(recipeCount),
        .guestsCount = row.guestCount,
        .defaultRecipeGuest = row.defaultRecipeGuest,
        .isSponsored = row.entry->isSponsored(),
        .ean = item.attributes->ean,
    };
}

View unaddedProduct(const RecipeDetailsProduct& row, const BasketEntryInRecipeVM& model) {
    // Before the first state arrives there is no status, and the product counts as idle.
    const auto status = fieldOf(model.state.get(), &TavlocoreBasketEntryContractState::status);
    return row.params->unaddedProduct.content({
        .data = productData(row, model),
        .productStatus = status.value_or(TavlocoreComponentUiState::idle),
        .onAddProduct = adds(row.entry),
        .onIgnoreProduct = ignores(row.entry),
        .onChooseProduct = replaces(row.entry),
    });
}

// The quantity counts as updating while the core holds the entry locked. This is read from the
// core model directly, not from the view model's copy of the state.
View addedProduct(const RecipeDetailsProduct& row, const BasketEntryInRecipeVM& model, Binding<bool> isPressed) {
    return row.params->addedProduct.content({
        .data = productData(row, model),
        .updatingQuantity = row.entry->currentState().status == TavlocoreComponentUiState::locked,
        .productQuantityPressed = std::move(isPressed),
        .onDeleteProduct = ignores(row.entry),
        .onChangeProduct = replaces(row.entry),
        .updateProductQuantity = updatesQuantity(row.entry),
    });
}

// Takes the ingredient alone, since this template is given no product data.
View ignoredProduct(const RecipeDetailsProduct& row, const TavlocoreIngredient& ingredient) {
    const auto amount = attributesOf(ingredient);
    return row.params->ignoredProduct.content({
        .ingredientName = ingredient.name,
        .ingredientQuantity = amount.quantity,
        .ingredientUnit = amount.unit,
        .guestsCount = row.guestCount.get(),
        .defaultRecipeGuest = row.defaultRecipeGuest,
        .onChooseProduct = replaces(row.entry),
    });
}

} // namespace

View RecipeDetailsProduct::body(Context& context) const {
    const auto productVM = context.stateObject<BasketEntryInRecipeVM>(entry);
    // Kept by the row and lent to the added template as a binding, so it survives redraws and
    // changes of status.
    const auto productQuantityPressed = context.state(false);

    const auto loading = [&] { return params->loadingProduct.content({}); };
    const auto product = [&] {
        // Without a selected product and its attributes the row is blank, whatever the status.
        if (!hasProduct(productVM->entry.get())) return EmptyView();
        const auto& status = productVM->entry.get()->status;
        // A separate id for each template makes a change of status replace the view, so no state
        // carries over from the one before.
        if (status == "initial") return unaddedProduct(*this, *productVM) | id("unadded");
        if (status == "active") return addedProduct(*this, *productVM, productQuantityPressed) | id("added");
        // A deleted entry looks the same as an ignored one, and a product can be chosen again from
        // there.
        if (status == "ignored" || status == "deleted") {
            return ignoredProduct(*this, *productVM->ingredient.get()) | id("ignored");
        }
        // A status not listed above shows as loading instead of leaving a gap.
        return loading() | id("loading");
    };
    // Tested before the entry is looked at. Both branches are functions, so product data need not
    // be built for a row that is loading.
    const bool isLoading = entry->currentState().status == TavlocoreComponentUiState::loading;
    return VStack(when(isLoading, loading, product)) | runsWhileShown(entry);
}

} // namespace tavlo
