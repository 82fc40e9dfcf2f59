#pragma once

#include "Platform/Observation/Binding.h"
#include "Platform/Tree/AnyValue.h"
#include "Platform/Tree/View.h"

// Actions run after the update that called for them: disappearances, then appearances, then changes; the last two
// inner views first. They belong to the place of the modifier, whatever its content shows, nothing included.

namespace platform {

PLATFORM_API Modifier onAppear(Action action);
PLATFORM_API Modifier onDisappear(Action action);

PLATFORM_API Modifier onChangeOfValue(AnyValue value, Action action);

/// Runs `action`, with the new value if it takes one, when `value` differs from the last; never for the first.
template <std::equality_comparable T, class Handler>
Modifier onChange(T value, Handler action) {
    if constexpr (std::invocable<Handler, const T&>) {
        return onChangeOfValue(AnyValue(value), [value, action = std::move(action)] { action(value); });
    } else {
        return onChangeOfValue(AnyValue(std::move(value)), std::move(action));
    }
}

/// A covered view disappears, takes no place, is not rebuilt, and keeps its state: a page beneath another.
PLATFORM_API Modifier covered(bool isCovered);

/// Asks the navigation around to hide its bar while this view is on screen.
PLATFORM_API Modifier navigationBarHidden();
/// For a host's navigation: `isHidden` follows what the views inside ask.
PLATFORM_API Modifier navigationBarState(Binding<bool> isHidden);

} // namespace platform
