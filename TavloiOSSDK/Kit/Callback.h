#pragma once

#include <functional>

namespace tavlo {

/// Calls a callback that the host may have left unset.
template <class... Parameters>
void callIfSet(const std::function<void(Parameters...)>& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}

} // namespace tavlo
