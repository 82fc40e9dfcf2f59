/*
 * Picks one of the caller's views by UI state. Without a state, a waiting view shows the loading
 * content and runs a timer, which sets a flag owned by the wrapper to bring in the empty content.
 */
#include "TavloiOSSDK/Kit/Internal/UIStateWrapperView.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI.h"

namespace tavlo {
namespace {

using State = TavlocoreComponentUiState;

/// The loading content, until it has been on screen for five seconds.
struct Waiting {
    View loadingView;
    Binding<bool> showErrorView;

    View body(Context& context) const {
        const auto timerCancellable = context.state(Cancellable());
        const auto giveUp = [showErrorView = showErrorView] { showErrorView.set(true); };
        // The timer repeats, but its first tick makes the wrapper replace this view, and
        // disappearing cancels it. Leaving earlier cancels it too, so the next appearance waits
        // the full five seconds again.
        return loadingView
            | onAppear([=] { timerCancellable.set(MainQueue::shared().every(Seconds(5), giveUp)); })
            | onDisappear([=] { timerCancellable.get().cancel(); });
    }
};

View contentFor(State state, const UIStateWrapperView& contents) {
    switch (state) {
    case State::idle: return contents.idle;
    case State::loading: return contents.loadingView;
    case State::empty: return contents.emptyView;
    case State::error: return HStack();
    case State::success:
    case State::locked: return contents.successView;
    }
    return {};
}

} // namespace

View UIStateWrapperView::body(Context& context) const {
    // Nothing sets this back to false: after one timeout, a state that goes absent again leads
    // straight to the empty content.
    const auto showErrorView = context.state(false);
    const auto known = [&](State state) { return contentFor(state, *this) | id(state); };
    const auto fallback = [&] { return when(showErrorView.get(), emptyView, Waiting{loadingView, showErrorView}); };
    return ifPresent(uiState.value, known, fallback);
}

View ComponentUIStateWrapperView::body() const {
    UIStateWrapperView wrapper{.loadingView = loadingView, .emptyView = emptyView, .successView = successView};
    // Idle is left out, so it takes the timed fallback and not the wrapper's `idle` view, which is
    // unset here.
    if (uiState != State::idle) wrapper.uiState.value = uiState;
    return wrapper;
}

} // namespace tavlo
