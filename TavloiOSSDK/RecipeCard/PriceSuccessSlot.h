/*
 * Lets a template that takes its price, guests and currency as separate arguments sit in a Slot,
 * which passes on a single value. The arguments are packed into one struct on the way in, and a
 * wrapper around the template unpacks them again.
 */
#pragma once

#include "TavloiOSSDK/Kit/Slot.h"

#include <string>

namespace tavlo {

/// Unlike other templates, it takes plain values: the price for all the guests, their number and the currency code.
template <class T>
concept PriceSuccessProtocol =
    requires(const T& candidate, double price, std::int64_t guests, const std::string& currency) {
        { candidate.content(price, guests, currency) } -> std::convertible_to<View>;
    };

class TypeSafePriceSuccess {
public:
    // This class has a matching content method itself, so without the same_as test a copy could be
    // taken for a template to wrap.
    template <class T>
        requires(!std::same_as<T, TypeSafePriceSuccess>) && PriceSuccessProtocol<T>
    TypeSafePriceSuccess(T value)
        : slot_(Unpacking<T>{std::move(value)}) {}

    View content(double price, std::int64_t guests, std::string currency) const {
        return slot_.content({price, guests, std::move(currency)});
    }

private:
    struct Values {
        double price{};
        std::int64_t guests{};
        std::string currency{};
    };

    template <class T>
    struct Unpacking {
        T drawer;

        View content(const Values& given) const { return drawer.content(given.price, given.guests, given.currency); }
    };

    Slot<Values> slot_;
};

} // namespace tavlo
