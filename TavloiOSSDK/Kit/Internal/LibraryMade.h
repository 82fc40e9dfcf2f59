#pragma once

#include <utility>

namespace tavlo {

/// A public view whose constructor is protected, made by the page that embeds it: the host has only the public
/// constructors, and the installed header names nothing of the library's own.
template <class PublicView, class... Arguments>
PublicView libraryMade(Arguments&&... arguments) {
    struct Made : PublicView {
        explicit Made(Arguments&&... arguments)
            : PublicView(std::forward<Arguments>(arguments)...) {}
    };
    return Made(std::forward<Arguments>(arguments)...);
}

} // namespace tavlo
