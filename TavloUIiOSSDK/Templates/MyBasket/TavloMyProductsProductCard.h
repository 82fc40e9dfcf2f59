#pragma once

#include "TavloiOSSDK/MyBasket/MyProductsProductCardSlot.h"

namespace tavlo::ui {

/// A product of the basket with its price and quantity. Its pieces are there for a host's own row too.
struct TAVLO_API TavloMyProductsProductCard {
    View content(const MyProductsProductCardParameters& params) const;

    static View productName(const std::string& name);
    /// "2.40 € / kg"; nothing unless the price is above 0.
    static View showUnitOfMeasurement(double pricePerUnitOfMeasurement, const std::string& productUnit);
    /// Nothing for a product that no recipe uses.
    static View replaceButton(std::int64_t numberOfRecipesSharingThisIngredient, Action onReplaceProduct);
};

} // namespace tavlo::ui
