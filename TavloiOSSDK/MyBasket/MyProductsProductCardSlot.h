#pragma once

#include "TavloiOSSDK/Kit/Slot.h"

namespace tavlo {

/// A product of the basket. A text that the retailer doesn't give is empty.
struct MyProductData {
    /// Of one pack.
    double unitPrice = 0;
    /// Of one `productUnit`.
    double pricePerUnitOfMeasurement = 0;
    std::string name{};
    std::optional<std::string> brand{};
    /// The pack as people say it: "500 g".
    std::string capacity{};
    /// In packs.
    std::int64_t productQuantity = 0;
    std::string productUnit{};
    /// `unitPrice` as a text.
    std::string formattedProductPrice{};
    std::string pictureURL{};
    /// 0 for a product that was added on its own.
    std::int64_t numberOfRecipesSharingThisIngredient = 0;
    bool isSponsored = false;
    std::string ean{};
};

struct MyProductsProductCardParameters {
    MyProductData data{};
    /// While a change is on its way.
    bool isLocked = false;
    Action onReplaceProduct{};
    /// Asks for a quantity, which `data` has once the core agrees.
    std::function<void(std::int64_t quantity)> updateQuantity{};
};
template <class T>
concept MyProductsProductCardProtocol = Template<T, MyProductsProductCardParameters>;
using TypeSafeMyProductsProductCard = Slot<MyProductsProductCardParameters>;

} // namespace tavlo
