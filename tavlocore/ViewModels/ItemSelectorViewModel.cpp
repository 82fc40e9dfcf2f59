/*
 * Offers products to choose from and puts the chosen one into the basket. An init event calls
 * `begin`, which sets the purpose and the subject that `publish` and `select` both depend on;
 * until then neither does anything. The purpose decides whether a choice fills a recipe's
 * ingredient, replaces a basket entry or adds a product on its own. Search words take the place of
 * the offered substitutes whatever the purpose.
 */
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"
#include "tavlocore/Internal/Words.h"
#include "tavlocore/LocalisationKey.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

namespace {

/// The page builds every row that it is given.
constexpr std::size_t mostSearchResults = 40;

// Looks for the smallest multiple that makes the amount whole, and scales the guests by the same
// number. An amount of 1.5 for 4 guests is not whole at 1 but gives 3 at 2, so the state says 3
// for 8 guests. The small tolerance absorbs the rounding error of binary fractions.
void describe(const Line& line, TavlocoreItemSelectorContractState& state) {
    // Amounts have at most three decimals, so this ends.
    std::int32_t multiple = 1;
    const auto scaled = [&] { return line.amount.value * multiple; };
    while (multiple < 1000 && std::abs(scaled() - std::round(scaled())) > 1e-6) ++multiple;

    state.ingredientName = line.ingredient->name;
    state.ingredientQuantity = saturated(std::round(scaled()));
    state.ingredientUnit = line.amount.unit->name;
    // The basket's own number of guests, which is not scaled; only the recipe's default goes with
    // the scaled quantity.
    state.guestCount = session().basket->guests(*line.recipe);
    state.defaultRecipeGuest = line.recipe->guests * multiple;
}

} // namespace

TavlocoreItemSelectorViewModel::TavlocoreItemSelectorViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
}

void TavlocoreItemSelectorViewModel::setEventEvent(const TavlocoreItemSelectorContractEvent& event) {
    const auto forIngredient = [this](const TavlocoreItemSelectorContractEventInitWithIngredientId& start) {
        if (accepts("InitWithIngredientId", {start.ingredientId})) begin(Purpose::ingredient, start.ingredientId);
    };
    const auto forEntry = [this](const TavlocoreItemSelectorContractEventInitWithBasketEntry& start) {
        if (accepts("InitWithBasketEntry", {start.basketEntryId})) begin(Purpose::basketEntry, start.basketEntryId);
    };
    const auto standalone = [this](TavlocoreItemSelectorContractEventInitStandalone) {
        if (accepts("InitStandalone")) begin(Purpose::standalone, {});
    };
    const auto search = [this](const TavlocoreItemSelectorContractEventSearch& request) {
        if (!accepts("Search", {request.searchString})) return;
        search_ = request.searchString;
        fetch();
    };
    const auto selectItem = [this](const TavlocoreItemSelectorContractEventSelectItem& selection) {
        const auto productId = selection.item ? selection.item->id : "";
        if (accepts("SelectItem", {productId})) select(productId);
    };
    std::visit(platform::Overloaded{forIngredient, forEntry, standalone, search, selectItem}, event);
}

void TavlocoreItemSelectorViewModel::begin(Purpose purpose, std::string subjectId) {
    purpose_ = purpose;
    subjectId_ = std::move(subjectId);
    // Words left from an earlier subject would otherwise hide the substitutes of the new one.
    search_.clear();
    fetch();
}

void TavlocoreItemSelectorViewModel::select(const std::string& productId) {
    const auto* product = session().catalogue().products.find(productId);
    // `refuses` is asked last, so an unknown product or a missing purpose ends the call before it.
    if (!product || !purpose_ || refuses()) return;
    session().basket.change([&](Basket& basket) {
        if (purpose_ == Purpose::standalone) {
            basket.addOnItsOwn(*product);
        } else if (purpose_ == Purpose::basketEntry && basket.findEntry(subjectId_)) {
            // `replace` receives the old id, while `subjectId_` already becomes the id of the
            // chosen product. Later lookups then find the new entry; with the old id they would
            // look for the one just replaced.
            basket.replace(std::exchange(subjectId_, productId), *product);
        } else if (const auto* line = findLine(subjectId_)) {
            basket.choose(*line, *product);
        }
    });
    runtime().track("item.select", {.item_id = productId});
}

void TavlocoreItemSelectorViewModel::publish() {
    // The basket is followed from construction on, so a change can arrive before any init event.
    if (!purpose_) return;
    TavlocoreItemSelectorContractState state{
        .searchPlaceholder = TavlocoreLocalisationKey("itemSelector.placeholder").localised(),
    };
    // Both stay empty for a standalone selector, and also when the ingredient or the entry is not
    // found.
    const Product* selected = nullptr;
    std::vector<const Product*> offered;
    if (const auto* line = purpose_ == Purpose::ingredient ? findLine(subjectId_) : nullptr) {
        describe(*line, state);
        // A line that is set aside has no product yet, so that even its only one can be chosen.
        if (const auto choice = session().basket->choice(*line); !isSetAside(choice.status)) selected = choice.product;
        offered = line->ingredient->products;
    } else if (const auto* entry =
                   purpose_ == Purpose::basketEntry ? session().basket->findEntry(subjectId_) : nullptr) {
        selected = entry->product;
        offered = selected->ingredient->products;
    }
    // The selected product is shown apart in `selectedItem`, so it is not offered as its own
    // substitute.
    std::erase(offered, selected);
    state.selectedItem = selected ? selected->record : nullptr;

    if (const Words words(search_); !words.empty()) {
        // Compares addresses, so with nothing selected every product passes.
        const auto isOther = [selected](const Product& product) { return &product != selected; };
        state.items =
            successOrEmpty(recordsOf(words.find(session().catalogue().products.all(), mostSearchResults, isOther)));
        state.emptyState = TavlocoreItemSelectorEmptyStates::noResultsAfterSearch;
    } else if (purpose_ == Purpose::standalone) {
        // Idle rather than empty: nothing has been searched for yet. The title is set in this
        // branch alone, so it goes as soon as there are words.
        state.items = TavlocoreBasicUiStateIdle{};
        state.title = TavlocoreLocalisationKey("itemSelector.standaloneTitle").localised();
    } else {
        state.items = successOrEmpty(recordsOf(offered));
    }
    uiState.update(std::move(state));
}

void TavlocoreItemSelectorViewModel::publishFailure() {
    fail(&TavlocoreItemSelectorContractState::items);
}

} // namespace tavlo
