#pragma once

#include "Platform/Export.h"
#include "Platform/Foundation/Action.h"
#include "Platform/Navigation/Page.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

class Navigation;

/// What a page navigates with. It does nothing once its page has been closed, so a late answer opens no stray page.
class PLATFORM_API Navigator {
public:
    /// One that does nothing.
    Navigator() = default;
    Navigator(std::weak_ptr<Navigation> navigation, std::int64_t page)
        : navigation_(std::move(navigation))
        , page_(page) {}

    /// Opens `build(navigator, arguments...)` above this page, in place of whatever is above it now.
    void push(const auto& build, const auto&... arguments) const {
        pushPage([=](const Navigator& navigator) { return build(navigator, arguments...); });
    }
    /// Opens a page in place of this one. A tab's first page stays, and has it opened above.
    void replace(const auto& build, const auto&... arguments) const {
        replacePage([=](const Navigator& navigator) { return build(navigator, arguments...); });
    }
    /// Closes this page and those above it. A tab's first page stays; a sheet's first page takes the sheet away.
    void close() const;

    /// Closes every page and shows a tab, whose first page it returns: `navigator.select(1).push(page)`.
    Navigator select(std::size_t tab) const;
    template <class Tab>
        requires std::is_enum_v<Tab>
    Navigator select(Tab tab) const {
        return select(std::size_t(tab));
    }

    /// Shows a page in a sheet over every other, in place of any sheet that is shown.
    void present(const auto& build, const auto&... arguments) const {
        presentPage([=](const Navigator& navigator) { return build(navigator, arguments...); });
    }
    /// Takes the sheet away.
    void dismiss() const;

    // The same as callbacks: `.onShowRecipeDetails = navigator.opens(recipeDetailsPage)`.

    auto opens(auto build) const {
        return [self = *this, build](const auto&... arguments) { self.push(build, arguments...); };
    }
    auto presents(auto build) const {
        return [self = *this, build](const auto&... arguments) { self.present(build, arguments...); };
    }
    Action closes() const {
        return [self = *this] { self.close(); };
    }
    Action dismisses() const {
        return [self = *this] { self.dismiss(); };
    }
    Action selects(auto tab) const {
        return [self = *this, tab] { self.select(tab); };
    }

private:
    void pushPage(PageBuilder build) const;
    void replacePage(PageBuilder build) const;
    void presentPage(PageBuilder build) const;

    std::weak_ptr<Navigation> navigation_;
    std::int64_t page_ = -1;
};

} // namespace platform
