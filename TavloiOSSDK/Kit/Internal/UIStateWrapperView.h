#pragma once

#include "Platform/Foundation/Overloaded.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/UiState.h"

namespace tavlo {

/// Which of the basic UI states a model is in, whatever data it carries.
struct UIStateKind {
    /// Absent until a state arrives.
    std::optional<TavlocoreComponentUiState> value;

    UIStateKind(std::nullopt_t = std::nullopt) {}

    template <class T>
    UIStateKind(const TavlocoreBasicUiState<T>& state)
        : value(kindOf(state)) {}

    template <class T>
    UIStateKind(const std::optional<TavlocoreBasicUiState<T>>& state) {
        if (state) value = kindOf(*state);
    }

private:
    template <class T>
    static TavlocoreComponentUiState kindOf(const TavlocoreBasicUiState<T>& state) {
        using enum TavlocoreComponentUiState;
        const Overloaded kind{
            [](const TavlocoreBasicUiStateIdle&) { return idle; },
            [](const TavlocoreBasicUiStateLoading&) { return loading; },
            [](const TavlocoreBasicUiStateEmpty&) { return empty; },
            [](const TavlocoreBasicUiStateError&) { return error; },
            [](const TavlocoreBasicUiStateSuccess<T>&) { return success; },
        };
        return std::visit(kind, state);
    }
};

/// Shows the content that a basic UI state calls for, and nothing for an error. Without a state it shows the loading
/// content, and gives up for the empty content after five seconds. Each state is a place of its own.
struct UIStateWrapperView {
    /// Commonly `fieldOf(model->state.get(), &TavlocoreXContractState::recipes)`.
    UIStateKind uiState;
    View loadingView;
    View emptyView;
    View successView;
    View idle;

    View body(Context& context) const;
};

/// The same for a component's state. `locked` shows the success content, and `idle` counts as no state.
struct ComponentUIStateWrapperView {
    std::optional<TavlocoreComponentUiState> uiState;
    View loadingView;
    View emptyView;
    View successView;

    View body() const;
};

} // namespace tavlo
