#pragma once

#include "TavloiOSSDK/Kit/Slot.h"

#include <string>

namespace tavlo {

/// An ingredient that stays out of the basket.
struct NotInBasketProductParameters {
    std::string ingredientName{};
    /// For `defaultRecipeGuest`, not for `guestsCount`.
    std::string ingredientQuantity{};
    std::string ingredientUnit{};
    std::int64_t guestsCount = 0;
    std::int64_t defaultRecipeGuest = 0;
    /// Empty when the shop has no product for it.
    Action onAddToBasket{};
};
template <class T>
concept NotInBasketProductProtocol = Template<T, NotInBasketProductParameters>;
using TypeSafeNotInBasketProduct = Slot<NotInBasketProductParameters>;

} // namespace tavlo
