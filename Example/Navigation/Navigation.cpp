/*
 * Keeps the stack of open pages and carries out what navigators ask of it. A navigator knows its
 * page by id, and levelOf turns that into a position; without one, nothing happens. Changes to the
 * stack are announced through objectWillChange beforehand.
 */
#include "Example/Navigation/Navigation.h"

#include <algorithm>

namespace example {

void Navigator::close() const {
    const auto navigation = navigation_.lock();
    // Closing level 2 of four pages keeps levels 0 and 1. The minimum of 1 protects the tab's
    // first page.
    if (const auto level = navigation ? navigation->levelOf(page_) : std::nullopt) {
        navigation->keepLevels(std::max<std::size_t>(*level, 1));
    }
}

void Navigator::select(Tab tab) const {
    if (const auto navigation = navigation_.lock(); navigation && navigation->levelOf(page_)) navigation->select(tab);
}

void Navigator::pushPage(const PageBuilder& build) const {
    const auto navigation = navigation_.lock();
    if (const auto level = navigation ? navigation->levelOf(page_) : std::nullopt) {
        navigation->keepLevels(*level + 1);
        navigation->stack_.push_back(navigation->build(build));
    }
}

// Pushing from the page beneath drops this one. A first page has none beneath, so its replacement
// opens above it.
Navigator Navigator::below() const {
    const auto navigation = navigation_.lock();
    const auto level = navigation ? navigation->levelOf(page_).value_or(0) : 0;
    return level > 0 ? Navigator(navigation_, navigation->stack_[level - 1].id) : *this;
}

void Navigation::select(Tab tab) {
    objectWillChange();
    if (!visited_.contains(tab)) visited_.emplace(tab, build(firstPages_.at(tab)));
    tab_ = tab;
    stack_ = {visited_.at(tab)};
}

void Navigation::select(Tab tab, const PageBuilder& firstPage) {
    // Stored before selecting, so that select finds this page and does not build the default one.
    visited_.insert_or_assign(tab, build(firstPage));
    select(tab);
}

void Navigation::fitToWindow() {
    if (!front().page.dependsOnWidth || front().width == Screen::main().size.width) return;
    objectWillChange();
    // The new entry gets a new id, so navigators of the old page fall silent.
    stack_.back() = build(front().builder);
    // A first page is also held in visited_, which would otherwise bring back the old one.
    if (!canGoBack()) visited_.at(tab_) = front();
}

std::vector<Navigation::Entry> Navigation::entries() const {
    std::vector<Entry> entries;
    for (const auto& [tab, entry] : visited_) {
        if (tab != tab_) entries.push_back(entry);
    }
    entries.insert(entries.end(), stack_.begin(), stack_.end());
    return entries;
}

Navigation::Entry Navigation::build(const PageBuilder& builder) {
    const auto id = nextId_++;
    return {id, builder(Navigator(weak_from_this(), id)), builder, Screen::main().size.width};
}

std::optional<std::size_t> Navigation::levelOf(std::int64_t page) const {
    const auto entry = std::ranges::find(stack_, page, &Entry::id);
    if (entry == stack_.end()) return std::nullopt;
    return std::size_t(entry - stack_.begin());
}

void Navigation::keepLevels(std::size_t count) {
    objectWillChange();
    stack_.resize(count);
}

} // namespace example
