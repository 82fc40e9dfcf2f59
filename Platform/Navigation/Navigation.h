#pragma once

#include "Platform/Navigation/Navigator.h"
#include "Platform/Observation/ObservableObject.h"
#include "Platform/Views/Image.h"

#include <optional>
#include <vector>

namespace platform {

/// A tab of a `Navigation`: its item in the tab bar, and its first page.
struct TabItem {
    std::string title = {};
    /// Drawn as a template, in the tab bar's colours, at the bar's size.
    Image icon = {};
    PageBuilder firstPage = {};
};

/// An app's pages: the first page of each tab that has been shown, a stack of pages above the selected one, and a
/// sheet over them all, which has a stack of its own. Make it with `std::make_shared`, and show it in a
/// `NavigationView`. The first page is built when it first comes on screen, and so measures the window that shows it;
/// a page built for another width, before the window had its size, is built anew as it comes on screen.
class PLATFORM_API Navigation : public ObservableObject, public std::enable_shared_from_this<Navigation> {
public:
    /// One stack, without tabs.
    explicit Navigation(PageBuilder firstPage);
    /// Begins on the first tab. There must be one.
    explicit Navigation(std::vector<TabItem> tabs);

    const std::vector<TabItem>& tabs() const { return tabs_; }
    std::size_t tab() const { return tab_; }

    /// Closes every page above the tabs, and the sheet. Returns the navigator of the tab's first page.
    Navigator select(std::size_t tab);
    template <class Tab>
        requires std::is_enum_v<Tab>
    Navigator select(Tab tab) {
        return select(std::size_t(tab));
    }
    /// The same, with another first page for that tab from now on.
    Navigator select(std::size_t tab, PageBuilder firstPage);
    template <class Tab>
        requires std::is_enum_v<Tab>
    Navigator select(Tab tab, PageBuilder firstPage) {
        return select(std::size_t(tab), std::move(firstPage));
    }

    /// Whether there is a sheet, or a page above a tab's first.
    bool canGoBack() const { return !sheet_.empty() || stack_.size() > 1; }
    /// Closes the page in front: the sheet's, else the stack's. A tab's first page stays.
    void goBack() { top().close(); }
    bool isPresenting() const { return !sheet_.empty(); }
    /// Takes the sheet away.
    void dismiss();

    /// The navigator of the page in front.
    Navigator top() { return {weak_from_this(), front().id}; }
    /// The title of the page in front.
    const std::string& title() { return pageOf(front()).title; }

    /// Builds the pages in front again where they were made for another window width.
    void fitToWindow();

private:
    friend class Navigator;
    friend struct NavigationView;

    struct Entry {
        std::int64_t id;
        PageBuilder builder;
        /// Absent until the page first comes on screen.
        std::optional<Page> page;
        /// The window's when the page was built.
        double width = 0;
    };
    using Stack = std::vector<Entry>;

    /// Where a page is, when it is on a stack.
    struct Place {
        Stack* stack;
        std::size_t level;
    };

    Entry make(PageBuilder builder);
    /// Builds the page if it has not been. A page is built as it is opened; the first, as it first comes on screen.
    const Page& pageOf(Entry& entry);
    Entry& front() { return sheet_.empty() ? stack_.back() : sheet_.back(); }
    std::optional<Place> find(std::int64_t page);

    void push(std::int64_t below, PageBuilder builder);
    void replace(std::int64_t page, PageBuilder builder);
    void close(std::int64_t page);
    void present(PageBuilder builder);
    /// Rebuilds the page at the top of `stack` if it no longer fits the window. Tells whether it did.
    bool fit(Stack& stack);

    std::vector<TabItem> tabs_;
    /// Of each tab, its first page once it has been selected.
    std::vector<std::optional<Entry>> firstPages_;
    /// Begins with the selected tab's first page.
    Stack stack_;
    /// Empty while no sheet is shown.
    Stack sheet_;
    std::size_t tab_ = 0;
    std::int64_t nextId_ = 0;
};

} // namespace platform
