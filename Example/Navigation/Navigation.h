#pragma once

#include "TavloUIiOSSDK/Kit/Kit.h"

#include <map>

namespace example {

using namespace tavlo;
using namespace tavlo::ui;

class Navigation;
class Navigator;

enum class Tab { recipes,
    favorites,
    basket,
    store };

/// A page is built once and kept while it is on the stack: many of the kit's pages bring a new model with a new value.
struct Page {
    /// For the navigation bar.
    std::string title;
    View content;
    /// A page that has its own way back needs no bar.
    bool hasBar = true;
    /// A grid's measures are fixed when its page is built, so such a page is built anew for another window width.
    bool dependsOnWidth = false;
};

using PageBuilder = std::function<Page(const Navigator&)>;

/// What a page navigates with. It does nothing once that page has been closed, so a late answer opens no stray page.
class Navigator {
public:
    Navigator(std::weak_ptr<Navigation> navigation, std::int64_t page)
        : navigation_(std::move(navigation))
        , page_(page) {}

    /// Opens `build(navigator, arguments...)` above this page, in place of whatever is above it now.
    void push(const auto& build, const auto&... arguments) const {
        pushPage([=](const Navigator& navigator) { return build(navigator, arguments...); });
    }

    /// Opens a page in place of this one.
    void replace(const auto& build, const auto&... arguments) const { below().push(build, arguments...); }

    /// Closes this page and those above it. A tab's first page stays.
    void close() const;
    /// Closes every page, and shows a tab.
    void select(Tab tab) const;

    // The same as callbacks: `.onShowRecipeDetails = navigator.opens(recipeDetailsPage)`.

    auto opens(auto build) const {
        return [self = *this, build](const auto&... arguments) { self.push(build, arguments...); };
    }

    Action closes() const {
        return [self = *this] { self.close(); };
    }

    Action selects(Tab tab) const {
        return [self = *this, tab] { self.select(tab); };
    }

private:
    void pushPage(const PageBuilder& build) const;
    Navigator below() const;

    std::weak_ptr<Navigation> navigation_;
    std::int64_t page_;
};

/// The app's pages: the first page of each tab that has been visited, and a stack of others above the selected one.
class Navigation : public ObservableObject, public std::enable_shared_from_this<Navigation> {
public:
    struct Entry {
        std::int64_t id;
        Page page;
        PageBuilder builder;
        /// The window's when the page was built.
        double width;
    };

    explicit Navigation(std::map<Tab, PageBuilder> firstPages)
        : firstPages_(std::move(firstPages)) {}

    Tab tab() const { return tab_; }
    /// Closes every page above the tabs.
    void select(Tab tab);
    /// The same, with another first page for that tab.
    void select(Tab tab, const PageBuilder& firstPage);

    bool canGoBack() const { return stack_.size() > 1; }
    void goBack() { top().close(); }

    /// Builds the page in front again if it was made for another window width.
    void fitToWindow();

    /// The navigator of the page in front. A tab must have been selected.
    Navigator top() { return {weak_from_this(), stack_.back().id}; }
    const Entry& front() const { return stack_.back(); }
    /// Every page that is kept, the one in front last.
    std::vector<Entry> entries() const;

private:
    friend class Navigator;

    Entry build(const PageBuilder& builder);
    /// Absent for a page that is not on the stack.
    std::optional<std::size_t> levelOf(std::int64_t page) const;
    void keepLevels(std::size_t count);

    std::map<Tab, PageBuilder> firstPages_;
    std::map<Tab, Entry> visited_;
    /// Begins with the selected tab's first page.
    std::vector<Entry> stack_;
    Tab tab_ = Tab::recipes;
    std::int64_t nextId_ = 0;
};

} // namespace example
