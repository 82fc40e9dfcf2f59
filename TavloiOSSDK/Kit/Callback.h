#pragma once

#include <functional>
#include <type_traits>

namespace tavlo {

// Never defined: a callback of another signature names it, and so its first error gives the signature wanted.
template <class Signature>
struct the_callback_must_be_callable_as;

template <class Signature>
class Callback;

/// A host callback of an `…Actions` record, which may be left unset. It is called through the `std::function`
/// that it turns into, which is empty where the callback is unset.
template <class Result, class... Parameters>
class Callback<Result(Parameters...)> {
    template <class F>
    static constexpr bool Callable = std::is_invocable_r_v<Result, F&, Parameters...>;

public:
    using Function = std::function<Result(Parameters...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) && Callable<F>
    Callback(F&& callable)
        : function_(std::forward<F>(callable)) {}

    /// Anything else is a mistake, told in the host's words rather than as a failed conversion.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) && (!Callable<F>)
    Callback(F&& /*notCallable*/) {
        the_callback_must_be_callable_as<Result(Parameters...)>{};
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    operator const Function&() const { return function_; }

private:
    // Not callable itself, so that a `std::function` made from it takes this one, empty or not, and wraps nothing.
    Function function_;
};

/// Calls a callback that the host may have left unset.
template <class... Parameters>
void callIfSet(const std::function<void(Parameters...)>& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}
template <class... Parameters>
void callIfSet(const Callback<void(Parameters...)>& callback, const auto&... arguments) {
    callIfSet(static_cast<const std::function<void(Parameters...)>&>(callback), arguments...);
}

/// The same callback, fit to hand to a template, which calls it unchecked.
template <class... Parameters>
std::function<void(Parameters...)> orNothing(std::function<void(Parameters...)> callback) {
    if (!callback) callback = [](Parameters...) {};
    return callback;
}
template <class... Parameters>
std::function<void(Parameters...)> orNothing(const Callback<void(Parameters...)>& callback) {
    return orNothing<Parameters...>(std::function<void(Parameters...)>(callback));
}

} // namespace tavlo
