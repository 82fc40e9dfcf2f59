/*
 * Reads and changes the session's filter for one type, and publishes it together with the number
 * of recipes that match. The setters do not touch the state themselves: they replace the shared
 * filter, and the listing sources followed in the constructor lead back to `publish`. Counting can
 * mean working out a listing, so while only the words change `publish` repeats the last count and
 * puts `countNow` off for a short pause. `applyFilter` skips that pause.
 */
#include "tavlocore/ViewModels/FilterViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

namespace {

using Measure = RecipeFilter::Measure;

/// How long the words must rest before their recipes are counted: a key waits for no listing.
constexpr platform::Seconds typingPause{0.1};

// Changes a copy and sets it as a whole, so several fields changed in one call reach the session
// as one new filter.
template <class Change>
void edit(TavlocoreFilterInstanceType type, Change change) {
    auto filter = *session().filter(type);
    change(filter);
    session().filter(type).set(std::move(filter));
}

} // namespace

TavlocoreFilterViewModel::TavlocoreFilterViewModel(TavlocoreFilterInstanceType type)
    : ContractViewModel(kind, Follows::always)
    , type_(type) {
    for (const auto* source : session().listingSources(type)) follow(*source, [this] { publish(); });
    // Likes affect the result only through the favourites setting, so without it a like publishes
    // nothing here.
    follow(session().likes.changes(), [this] {
        if (session().filter(type_)->isFavorite) publish();
    });
    refresh();
}

TavlocoreFilterContractState TavlocoreFilterViewModel::currentState() const {
    // The session's filter is passed over here, since a silenced model shows only what was sent to
    // it.
    if (isSilenced()) return ContractViewModel::currentState();
    const auto& filter = *session().filter(type_);
    return {
        .numberOfResult = numberOfResult(),
        .time = filter.options(Measure::time),
        .difficulty = filter.options(Measure::difficulty),
        .cost = filter.options(Measure::cost),
        .searchString = filter.search.empty() ? std::nullopt : std::optional(filter.search),
        .isFavorite = filter.isFavorite,
    };
}

std::int32_t TavlocoreFilterViewModel::getActiveFilterCount() const {
    const auto selectedIn = [](const auto& options) {
        return std::ranges::count(options, true, &TavlocoreCatalogFilterOptions::isSelected);
    };
    const auto state = currentState();
    // One time and two difficulties selected, with no cost, give 3. The words, the category and
    // the favourites are not counted.
    return saturated(selectedIn(state.time) + selectedIn(state.difficulty) + selectedIn(state.cost));
}

void TavlocoreFilterViewModel::setCatCatId(const std::string& categoryId) {
    if (!accepts("setCatCatId", {categoryId})) return;
    // Choosing a category leaves the favourites; both fields change in one edit, so no listing is
    // asked for with only one of them changed.
    edit(type_, [&](RecipeFilter& filter) {
        filter.category = categoryId;
        filter.isFavorite = false;
    });
}

void TavlocoreFilterViewModel::setSearchStringSearchString(const std::string& searchString) {
    if (!accepts("setSearchStringSearchString", {searchString})) return;
    edit(type_, [&](RecipeFilter& filter) { filter.search = searchString; });
}

void TavlocoreFilterViewModel::applyFilter() {
    if (!accepts("applyFilter")) return;
    countNow();
    runtime().track("search", {.search_term = session().filter(type_)->search});
}

void TavlocoreFilterViewModel::clear() {
    if (accepts("clear")) edit(type_, [](RecipeFilter& filter) { filter.clearOptions(); });
}

void TavlocoreFilterViewModel::clearFilters() {
    if (accepts("clearFilters")) session().filter(type_).set({});
}

void TavlocoreFilterViewModel::setEventEvent(const TavlocoreFilterContractEvent& event) {
    const auto select = [this](std::string_view name, Measure measure, const TavlocoreCatalogFilterOptions& option) {
        if (!accepts(name, {option.name, std::int64_t{option.isSelected}})) return;
        edit(type_, [&](RecipeFilter& filter) { filter.select(measure, option); });
    };
    const auto time = [&](const TavlocoreFilterContractEventOnTimeFilterChanged& change) {
        select("OnTimeFilterChanged", Measure::time, change.timeFilter);
    };
    const auto difficulty = [&](const TavlocoreFilterContractEventOnDifficultyChanged& change) {
        select("OnDifficultyChanged", Measure::difficulty, change.difficulty);
    };
    const auto cost = [&](const TavlocoreFilterContractEventOnCostFilterChanged& change) {
        select("OnCostFilterChanged", Measure::cost, change.costFilter);
    };
    // Each kind of event needs its own handler above: a new alternative in the variant does not
    // compile without one.
    std::visit(platform::Overloaded{time, difficulty, cost}, event);
}

void TavlocoreFilterViewModel::publish() {
    auto state = currentState();
    if (countWaits()) {
        // With a last count of 12, typing publishes the new words still with 12, and the real
        // number follows once the 0.1 seconds are over.
        pendingCount_ = platform::Cancellable([work = platform::MainQueue::shared().asyncAfter(typingPause, [this] {
            // The model may have been silenced during the pause, so this is asked again when the
            // work runs.
            if (!isSilenced()) countNow();
        })] { work.cancel(); });
    } else {
        // This state already has its real count, so a count still put off has nothing to add.
        pendingCount_.cancel();
        lastCount_ = state.numberOfResult;
    }
    uiState.update(std::move(state));
}

bool TavlocoreFilterViewModel::countWaits() const {
    // The first count never waits, as there is no earlier number to show. A listing whose size is
    // known does not wait either.
    return lastCount_ && !session().knownListingSize(type_) && session().listedBarTheWords(type_);
}

std::int32_t TavlocoreFilterViewModel::numberOfResult() const {
    // `lastCount_` has a value here, because `countWaits` is false without one.
    if (countWaits()) return *lastCount_;
    const auto known = session().knownListingSize(type_);
    return saturated(known ? *known : session().listing(type_).size());
}

void TavlocoreFilterViewModel::countNow() {
    // The listing is asked for before publishing: while its size is unknown, `publish` could hold
    // the old count and start another pause.
    session().listing(type_);
    publish();
}

} // namespace tavlo
