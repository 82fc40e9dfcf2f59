#pragma once

#include "Platform/Foundation/Url.h"
#include "TavloiOSSDK/Kit/Slot.h"

#include <string>

namespace tavlo {

/// The product that covers one ingredient of a planned recipe.
struct BasketProductData {
    /// Of all its packs.
    double price = 0;
    /// Of the ingredient.
    std::string name{};
    /// The product's name, and its pack on a second line.
    std::string description{};
    Url pictureURL;
    /// The recipes in the basket that use the product.
    std::int64_t sharedRecipeCount = 0;
    /// Of one pack.
    double unitPrice = 0;
    /// A change is on its way.
    bool isReloading = false;
    std::string ean{};
};

struct BasketProductParameters {
    BasketProductData data;
    /// In packs. Writing it changes only what is shown: `onQuantityChanged` changes the basket.
    Binding<std::int64_t> quantity;
    Action onDeleteProduct{};
    std::function<void(std::int64_t)> onQuantityChanged{};
    Action onChangeProduct{};
};
template <class T>
concept BasketProductProtocol = Template<T, BasketProductParameters>;
using TypeSafeBasketProduct = Slot<BasketProductParameters>;

} // namespace tavlo
