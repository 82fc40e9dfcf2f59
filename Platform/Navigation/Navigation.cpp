/*
 * Keeps pages as entries with an id, a builder and, once built, the page itself. Navigators know a
 * page by its id alone, so their requests look it up with `find`, announce the change, then cut
 * the stack and build any new page through `pageOf`. Ids are not reused, so a closed page is
 * simply not found. Builders may navigate while they run, so a reference into a stack must not be
 * relied on across `pageOf`.
 */
#include "Platform/Navigation/Navigation.h"

#include "Platform/Foundation/Screen.h"

#include <algorithm>
#include <cassert>

namespace platform {

Navigation::Navigation(PageBuilder firstPage)
    : Navigation(std::vector<TabItem>{{.firstPage = std::move(firstPage)}}) {}

Navigation::Navigation(std::vector<TabItem> tabs)
    : tabs_(std::move(tabs))
    , firstPages_(tabs_.size()) {
    assert(!tabs_.empty());
    // The entry is left unbuilt: `weak_from_this` is still empty during construction, so a
    // navigator given to the builder here would do nothing.
    stack_ = {make(tabs_.front().firstPage)};
}

Navigator Navigation::select(std::size_t tab) {
    if (tab >= tabs_.size()) return top();
    objectWillChange();
    // The first page of the tab that is left is kept as it now is.
    firstPages_[tab_] = stack_.front();
    if (!firstPages_[tab]) firstPages_[tab] = make(tabs_[tab].firstPage);
    tab_ = tab;
    stack_ = {*firstPages_[tab]};
    sheet_.clear();
    pageOf(stack_.front());
    return top();
}

Navigator Navigation::select(std::size_t tab, PageBuilder firstPage) {
    if (tab >= tabs_.size()) return top();
    tabs_[tab].firstPage = std::move(firstPage);
    firstPages_[tab] = make(tabs_[tab].firstPage);
    // Without this, `select` would store the old front page over the new one when the tab is
    // already selected.
    if (tab == tab_) stack_.front() = *firstPages_[tab];
    return select(tab);
}

void Navigation::fitToWindow() {
    const bool stackChanged = fit(stack_);
    // `fit(sheet_)` stands first so that it runs even when the stack has changed.
    if (fit(sheet_) || stackChanged) objectWillChange();
}

bool Navigation::fit(Stack& stack) {
    if (stack.empty()) return false;
    auto& entry = stack.back();
    if (!entry.page || !entry.page->dependsOnWidth || entry.width == Screen::main().size.width) return false;
    // The new id makes this another page to the view, so it starts with fresh state; `pageOf`
    // builds it later.
    entry = make(entry.builder);
    return true;
}

Navigation::Entry Navigation::make(PageBuilder builder) {
    return {.id = nextId_++, .builder = std::move(builder)};
}

const Page& Navigation::pageOf(Entry& entry) {
    if (entry.page) return *entry.page;
    const auto id = entry.id;
    const auto width = Screen::main().size.width;
    auto page = entry.builder(Navigator(weak_from_this(), id));
    // A builder that navigates may have moved the entry, or closed its page.
    const auto place = find(id);
    if (!place) {
        static const Page closed;
        return closed;
    }
    auto& built = (*place->stack)[place->level];
    built.page = std::move(page);
    built.width = width;
    return *built.page;
}

std::optional<Navigation::Place> Navigation::find(std::int64_t page) {
    // First pages of unselected tabs are not searched, so their navigators do nothing until the
    // tab is shown again.
    for (auto* stack : {&stack_, &sheet_}) {
        const auto entry = std::ranges::find(*stack, page, &Entry::id);
        if (entry != stack->end()) return Place{stack, std::size_t(entry - stack->begin())};
    }
    return std::nullopt;
}

void Navigation::push(std::int64_t below, PageBuilder builder) {
    const auto place = find(below);
    if (!place) return;
    objectWillChange();
    // Pushing D from A in [A, B, C] leaves [A, D].
    place->stack->resize(place->level + 1);
    place->stack->push_back(make(std::move(builder)));
    pageOf(place->stack->back());
}

void Navigation::replace(std::int64_t page, PageBuilder builder) {
    const auto place = find(page);
    if (!place) return;
    if (place->stack == &stack_ && place->level == 0) return push(page, std::move(builder));
    objectWillChange();
    place->stack->resize(place->level);
    place->stack->push_back(make(std::move(builder)));
    pageOf(place->stack->back());
}

void Navigation::close(std::int64_t page) {
    const auto place = find(page);
    if (!place || (place->stack == &stack_ && place->level == 0)) return;
    objectWillChange();
    // Level 0 gets this far only in the sheet, which is then emptied and so goes away.
    place->stack->resize(std::max<std::size_t>(place->level, place->stack == &stack_ ? 1 : 0));
}

void Navigation::present(PageBuilder builder) {
    objectWillChange();
    sheet_ = {make(std::move(builder))};
    pageOf(sheet_.front());
}

void Navigation::dismiss() {
    if (sheet_.empty()) return;
    objectWillChange();
    sheet_.clear();
}

} // namespace platform
