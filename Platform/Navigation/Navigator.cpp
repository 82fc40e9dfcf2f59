/*
 * Forwards a page's requests to the navigation, which is held weakly and locked for the length of
 * each call. Nothing happens once the navigation is gone or no longer finds the page.
 */
#include "Platform/Navigation/Navigation.h"

namespace platform {

void Navigator::close() const {
    if (const auto navigation = navigation_.lock()) navigation->close(page_);
}

Navigator Navigator::select(std::size_t tab) const {
    const auto navigation = navigation_.lock();
    if (!navigation || !navigation->find(page_)) return {};
    return navigation->select(tab);
}

void Navigator::dismiss() const {
    // `Navigation::dismiss` takes no page id, so the page is looked up here, as in `select` and
    // `presentPage`.
    if (const auto navigation = navigation_.lock(); navigation && navigation->find(page_)) navigation->dismiss();
}

void Navigator::pushPage(PageBuilder build) const {
    if (const auto navigation = navigation_.lock()) navigation->push(page_, std::move(build));
}

void Navigator::replacePage(PageBuilder build) const {
    if (const auto navigation = navigation_.lock()) navigation->replace(page_, std::move(build));
}

void Navigator::presentPage(PageBuilder build) const {
    if (const auto navigation = navigation_.lock(); navigation && navigation->find(page_))
        navigation->present(std::move(build));
}

} // namespace platform
