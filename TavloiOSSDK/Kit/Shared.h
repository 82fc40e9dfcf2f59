#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tavlo {

// Never defined: leaving out a page's argument names it, and so the first error says what to give.
template <class T>
struct a_page_argument_is_left_out_give_it_a_value_of;

/// A shared object that is always there: what a page cannot do without. It has no empty state, so a page's
/// argument of this type that is left out does not compile.
template <class T>
class Shared {
public:
    /// Keeps a copy of the value, of `T` or of a type derived from it.
    template <class U>
        requires std::derived_from<U, std::remove_const_t<T>>
    Shared(U value)
        : object_(std::make_shared<U>(std::move(value))) {}

    /// Shares the object of another handle, whose later changes the page sees.
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Shared(Shared<U> other)
        : object_(std::move(other).pointer()) {}

    /// Shares an object that the caller already holds. Throws `std::invalid_argument` when it is null.
    template <class U>
        requires std::convertible_to<U*, T*>
    explicit Shared(std::shared_ptr<U> object)
        : object_(object ? std::move(object) : throw std::invalid_argument("Shared: the object is null")) {}

    /// Leaving the handle out is a mistake, told in the host's words rather than as a failed conversion.
    template <class Missing = T>
    Shared() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }

    T& operator*() const { return *object_; }
    T* operator->() const { return object_.get(); }

    /// Never null.
    const std::shared_ptr<T>& pointer() const& { return object_; }
    std::shared_ptr<T> pointer() && { return std::move(object_); }

private:
    std::shared_ptr<T> object_;
};

/// Makes the object in place, for a host that goes on changing it after a page took it.
template <class T, class... Arguments>
Shared<T> share(Arguments&&... arguments) {
    return Shared<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

} // namespace tavlo
