#pragma once

#include "Platform/Tree/Key.h"
#include "Platform/Tree/View.h"

#include <optional>

// Views that dissolve into their parent.

namespace platform {

PLATFORM_API View Group(Views children);

View Group(ViewLike auto... children) {
    return Group(makeViews(std::move(children)...));
}

/// A new key makes a new view, whose state starts afresh.
PLATFORM_API Modifier id(Key key);

/// A view, or a function that builds one when it is needed.
template <class T>
concept Branch = ViewLike<T> || std::is_invocable_r_v<View, T>;

View when(bool condition, const Branch auto& then) {
    if (!condition) return {};
    if constexpr (ViewLike<decltype(then)>)
        return then;
    else
        return then();
}

/// Each branch is a place of its own.
View when(bool condition, const Branch auto& then, const Branch auto& otherwise) {
    return (condition ? when(true, then) : when(true, otherwise)) | id(condition);
}

/// Shows `then(value)` for the value of an optional or the target of a pointer, when there is one.
template <class Maybe>
View ifPresent(const Maybe& maybe, const std::invocable<decltype(*maybe)> auto& then) {
    return maybe ? View(then(*maybe)) : View();
}

template <class Maybe>
View ifPresent(const Maybe& maybe, const std::invocable<decltype(*maybe)> auto& then, const Branch auto& otherwise) {
    return when(bool(maybe), [&] { return then(*maybe); }, otherwise);
}

} // namespace platform
