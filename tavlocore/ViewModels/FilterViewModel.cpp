#include "tavlocore/ViewModels/FilterViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

#include <map>

namespace tavlo {

namespace {

using Measure = RecipeFilter::Measure;

template <class Change>
void edit(TavlocoreFilterInstanceType type, Change change) {
    auto filter = *session().filter(type);
    change(filter);
    session().filter(type).set(std::move(filter));
}

/// Works out the listing that the words typed so far would give once the shopper pauses, so that applying them costs
/// little. Keys that come quicker put it off: none waits for a listing.
void listAhead(TavlocoreFilterInstanceType type) {
    using namespace std::chrono_literals;
    static std::map<TavlocoreFilterInstanceType, platform::WorkItem> pending;
    if (const auto earlier = pending.find(type); earlier != pending.end()) earlier->second.cancel();
    pending.insert_or_assign(type, platform::MainQueue::shared().asyncAfter(100ms, [type] {
        if (const auto& typed = session().typedSearch(type)) {
            auto filter = *session().filter(type);
            filter.search = *typed;
            session().listing(type, filter);
        }
    }));
}

} // namespace

TavlocoreFilterViewModel::TavlocoreFilterViewModel(TavlocoreFilterInstanceType type)
    : ContractViewModel(kind, Follows::always)
    , type_(type) {
    for (const auto* source : session().listingSources(type)) follow(*source, [this] { publish(); });
    follow(session().likes.changes(), [this] {
        if (session().filter(type_)->isFavorite) publish();
    });
    if (!isSilenced()) publish();
}

std::int32_t TavlocoreFilterViewModel::getActiveFilterCount() const {
    const auto selectedIn = [](const auto& options) {
        return std::ranges::count(options, true, &TavlocoreCatalogFilterOptions::isSelected);
    };
    const auto& state = uiState.latest();
    return state ? saturated(selectedIn(state->time) + selectedIn(state->difficulty) + selectedIn(state->cost)) : 0;
}

void TavlocoreFilterViewModel::setCatCatId(const std::string& categoryId) {
    if (!accepts("setCatCatId", {categoryId})) return;
    edit(type_, [&](RecipeFilter& filter) {
        filter.category = categoryId;
        filter.isFavorite = false;
    });
}

void TavlocoreFilterViewModel::setSearchStringSearchString(const std::string& searchString) {
    if (!accepts("setSearchStringSearchString", {searchString})) return;
    session().typedSearch(type_) = searchString;
    listAhead(type_);
}

void TavlocoreFilterViewModel::applyFilter() {
    if (!accepts("applyFilter")) return;
    if (auto& typed = session().typedSearch(type_)) {
        edit(type_, [&](RecipeFilter& filter) { filter.search = *typed; });
        typed.reset();
    }
    runtime().track("search", {.search_term = session().filter(type_)->search});
}

void TavlocoreFilterViewModel::clear() {
    if (accepts("clear")) edit(type_, [](RecipeFilter& filter) { filter.clearOptions(); });
}

void TavlocoreFilterViewModel::clearFilters() {
    if (!accepts("clearFilters")) return;
    session().typedSearch(type_).reset();
    session().filter(type_).set({});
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
    std::visit(platform::Overloaded{time, difficulty, cost}, event);
}

void TavlocoreFilterViewModel::publish() {
    const auto& filter = *session().filter(type_);
    uiState.update({
        .numberOfResult = saturated(session().listing(type_).size()),
        .time = filter.options(Measure::time),
        .difficulty = filter.options(Measure::difficulty),
        .cost = filter.options(Measure::cost),
        .searchString = filter.search.empty() ? std::nullopt : std::optional(filter.search),
        .isFavorite = filter.isFavorite,
    });
}

} // namespace tavlo
