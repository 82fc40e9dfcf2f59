/*
 * Gives the tests short names for a shopper's actions and for reading back what the pages show.
 * The actions send events to the models just as a page would; the readers turn lists, states and
 * flows into plain ids and text that compare easily. Several helpers make a model for a single
 * call and drop it, so they depend on answers that come at once. The overloads for states and
 * flows give an empty list when there is nothing to show.
 */
#pragma once

#include "Tests/Support/CoreFixture.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"

namespace tavlo {

// What a shopper does on the pages, in terms of their models.

using Ids = std::vector<std::string>;

template <class Handle>
Ids idsOf(const std::vector<Handle>& list) {
    Ids ids;
    for (const auto& each : list) ids.push_back(each->id);
    return ids;
}

/// As the core quotes a text without special characters.
inline std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

/// None unless the state is a success.
template <class Handle>
Ids idsOf(const TavlocoreBasicUiState<std::vector<Handle>>& state) {
    const auto list = successData(state);
    return list ? idsOf(*list) : Ids();
}

// Empty as long as the flow has no value; the overload for lists does the rest.
template <class Handle>
Ids idsOf(const Flow<std::vector<Handle>>& flow) {
    return flow.latest() ? idsOf(*flow.latest()) : Ids();
}

template <class State>
bool isEmpty(const State& state) {
    return std::holds_alternative<TavlocoreBasicUiStateEmpty>(state);
}

template <class State>
bool isLoading(const State& state) {
    return std::holds_alternative<TavlocoreBasicUiStateLoading>(state);
}

inline void setQuantity(TavlocoreBasketEntryViewModel& entry, std::int32_t quantity) {
    entry.setEventEvent(TavlocoreBasketEntryContractEventUpdateBasketEntryQty{quantity});
}

/// The details page of a recipe.
struct Details : TavlocoreDynamicRecipeDetailViewModel {
    // The callbacks write to `hostCalls`, which is made after the base class. The events are
    // therefore sent in the body, once all members exist. As the callbacks hold `this`, the page
    // must stay where it was made.
    explicit Details(const std::string& recipeId)
        : TavlocoreDynamicRecipeDetailViewModel([this] { hostCalls.emplace_back("continue"); },
              [this](const std::string& id) { hostCalls.push_back(id); }) {
        viewDidAppear();
        setEventEvent(TavlocoreDynamicRecipeDetailContractEventSetRecipeId{recipeId});
    }

    auto& footer() const { return *dynamicRecipeDetailFooterViewModel; }
    // Throws if the list hasn't come yet or is too short, so a wrong index ends the test instead
    // of reading past the end.
    auto& row(std::size_t index) const { return *canBeAddedProduct.latest().value().at(index); }
    std::string status(std::size_t index) const { return row(index).currentState().basketEntry->status; }

    void setGuests(std::int32_t guests) {
        setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{guests});
    }
    // The footer's event is passed with its default value.
    void tapFooter() const { footer().setEventEvent({}); }

    // What the page asked of its host, in order: "continue" or the id it passed.
    Ids hostCalls;
};

// Opens the page and taps its footer in one go. With delayed answers, the page would be gone
// before its recipe came.
inline void addRecipe(const std::string& recipeId) {
    Details(recipeId).tapFooter();
}

inline void removeRecipe(const std::string& recipeId) {
    TavlocoreBasketPreviewViewModel(recipeId).setEventEvent(TavlocoreBasketPreviewContractEventRemoveRecipe{recipeId});
}

/// Opens the item selector with `start` and selects a product.
inline void selectProduct(const TavlocoreItemSelectorContractEvent& start, const std::string& productId) {
    TavlocoreItemSelectorViewModel selector;
    // The start event must come first: it tells the selector what the chosen product is for.
    selector.setEventEvent(start);
    selector.setEventEvent(TavlocoreItemSelectorContractEventSelectItem{makeRef(TavlocoreItem{productId})});
}

// A copy of the list, so callers may change the basket while they loop over it. Any state but
// success, such as an empty basket, gives no entries.
inline TavlocoreEntries entriesOf(const TavlocoreMyProductsViewModel& products) {
    const auto entries = successData(products.currentState().entries);
    return entries ? *entries : TavlocoreEntries();
}

/// "vine:2 onions:1".
inline std::string basketContents() {
    std::string text;
    // Read through a new model, so the text shows the basket itself and not what an open page last
    // showed.
    for (const auto& entry : entriesOf(TavlocoreMyProductsViewModel({}))) {
        text += (text.empty() ? "" : " ") + entry->id + ':' + std::to_string(entry->productQtySubject.latest().value());
    }
    return text;
}

inline double basketTotal() {
    return TavlocoreMyBasketViewModel().currentState().totalPrice;
}

} // namespace tavlo
