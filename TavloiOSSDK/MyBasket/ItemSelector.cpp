/*
 * Lets the shopper search for a product and pick one, with a single view model carrying the
 * exchange with the core. The constructor sends the start event; `body` lays out the search bar,
 * the ingredient title and the selected product; `stateArea` shows loading, empty, idle or option
 * content according to the state's items. A choice goes to the model first and to the host's
 * `onItemSelected` second.
 */
#include "TavloiOSSDK/MyBasket/ItemSelector.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/ItemSelectorVM.h"

namespace tavlo {
namespace {

// An ingredient wins over a basket entry, and an empty id counts as absent: ("", "e1") starts with
// the basket entry, ("", "") starts standalone.
TavlocoreItemSelectorContractEvent startEvent(const std::string& ingredientId, const std::string& basketEntryId) {
    if (!ingredientId.empty()) return TavlocoreItemSelectorContractEventInitWithIngredientId{ingredientId};
    if (!basketEntryId.empty()) return TavlocoreItemSelectorContractEventInitWithBasketEntry{basketEntryId};
    return TavlocoreItemSelectorContractEventInitStandalone{};
}

std::string quantityText(const ItemSelectorVM& model) {
    const auto quantity = std::to_string(model.ingredientQuantity);
    return scaledQuantityText(quantity, model.ingredientUnit, model.guestCount, model.defaultRecipeGuest).value_or("");
}

// A title from the model takes precedence over both localised ones. `hasNoSubstitutes` is tested
// against its own empty state rather than derived as the opposite of `isAfterSearch`.
ItemSelectorNoResultsParameters emptyRecord(const ItemSelectorVM& model, Action goBack) {
    const auto& texts = Localization::itemSelector();
    const bool isAfterSearch = model.emptyState() == TavlocoreItemSelectorEmptyStates::noResultsAfterSearch;
    const auto title = isAfterSearch ? texts.notFoundTitle() : texts.noSubstitution();
    return {
        .title = model.titleText.get().value_or(title.localised()),
        .subtitle = isAfterSearch ? std::optional(texts.notFoundSubtitle().localised()) : std::nullopt,
        .hasNoSubstitutes = model.emptyState() == TavlocoreItemSelectorEmptyStates::noSubstituteProducts,
        .goBack = std::move(goBack),
    };
}

// No search has failed at this point, so `hasNoSubstitutes` is true, in keeping with what the
// field means to the template.
ItemSelectorNoResultsParameters idleRecord(const ItemSelectorVM& model, Action goBack) {
    return {
        .title = model.titleText.get().value_or(Localization::itemSelector().search().localised()),
        .hasNoSubstitutes = true,
        .goBack = std::move(goBack),
    };
}

} // namespace

ItemSelector::ItemSelector(ItemSelectorParametersProtocol params, BaseViewsProtocol baseViews,
    const std::optional<std::string>& ingredientId, const std::optional<std::string>& basketEntryId)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , hasIngredient_(ingredientId.has_value())
    , itemSelectorViewModel_(std::make_shared<ItemSelectorVM>()) {
    // Sent here and not in `body`, so that a redraw doesn't start the selection again. Absent ids
    // become empty strings, which `startEvent` treats as absent.
    itemSelectorViewModel_->setEventEvent(startEvent(ingredientId.value_or(""), basketEntryId.value_or("")));
}

View ItemSelector::body(Context& context) const {
    const auto searchText = context.state(std::string());
    const auto model = context.observe(itemSelectorViewModel_);

    const auto search = [model, searchText] {
        model->setEventEvent(TavlocoreItemSelectorContractEventSearch{searchText.get()});
    };
    // With a selected product, one scroll view holds that product and the whole state area.
    // Without one, the state area is on the outside and only the options scroll, so loading and
    // empty content stay out of a scroll view.
    const auto selectedAboveOptions = [&] {
        return ScrollView(
            params_.selectedProduct.content({model->selectedItem, orNothing(params_.actions.onSeeProductDetails)}),
            stateArea(productOptions()));
    };
    const auto content = VStack(
        params_.searchBar.content({searchText, model->placeholderText.get(), search}),
        when(hasIngredient_, [&] { return params_.title.content({model->ingredientName, quantityText(*model)}); }),
        when(model->selectedItem != nullptr,
            selectedAboveOptions,
            [&] { return stateArea(ScrollView(productOptions())); }));
    return overBackground(baseViews_.background, content) | runsWhileShown(model);
}

// `success` is built by the caller before the state is looked at, as are the empty and idle
// records here, so they must all be valid in every state.
View ItemSelector::stateArea(View success) const {
    const auto& model = *itemSelectorViewModel_;
    const auto goBack = orNothing(params_.actions.onItemSelected);
    const UIStateWrapperView content{
        .uiState = fieldOf(model.localState, &TavlocoreItemSelectorContractState::items),
        .loadingView = baseViews_.loading.content({}),
        .emptyView = params_.noResults.content(emptyRecord(model, goBack)),
        .successView = std::move(success),
        .idle = VStack(params_.noResults.content(idleRecord(model, goBack))),
    };
    return content | fullSize() | padding(Edge::top, dimension().lPadding);
}

View ItemSelector::productOptions() const {
    // Holds the model and a copy of the actions instead of `this`, so the callback doesn't depend
    // on this value's lifetime.
    const auto select = [model = itemSelectorViewModel_, actions = params_.actions](const Ref<TavlocoreItem>& product) {
        // The event goes out before the callback, because the host may close the page in
        // `onItemSelected`.
        model->setEventEvent(TavlocoreItemSelectorContractEventSelectItem{product});
        callIfSet(actions.onItemSelected);
    };
    return params_.productOptions.content({
        .products = withoutNulls(itemSelectorViewModel_->items.get()),
        .onItemSelected = select,
        .onSeeItemDetails = orNothing(params_.actions.onSeeProductDetails),
    });
}

} // namespace tavlo
