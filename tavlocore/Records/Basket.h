#pragma once

#include <optional>

namespace tavlo {

/// `transferring` lasts from the hand-over until it is aborted or the basket changes.
enum class TavlocoreBasketStatus { initial, transferring };

struct TavlocoreBasketAttributes {
    std::optional<TavlocoreBasketStatus> status{};
    double totalPrice = 0;
};

struct TavlocoreBasket {
    std::optional<TavlocoreBasketAttributes> attributes{};
};

} // namespace tavlo
