#pragma once

#include <functional>

namespace tavlo {

/// Calls a callback that the host may have left unset.
template <class... Parameters>
void callIfSet(const std::function<void(Parameters...)>& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}

/// The same callback, fit to hand to a template, which calls it unchecked.
template <class... Parameters>
std::function<void(Parameters...)> orNothing(std::function<void(Parameters...)> callback) {
    if (!callback) callback = [](Parameters...) {};
    return callback;
}

} // namespace tavlo
