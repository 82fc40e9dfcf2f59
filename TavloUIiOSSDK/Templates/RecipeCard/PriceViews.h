#pragma once

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <cstdint>
#include <string>

namespace tavlo::ui {

/// The ready-made template of the price view.
struct TAVLO_API TavloPriceView {
    /// Whether it shows one guest's share in place of the whole.
    bool pricePerPerson{};

    View content(double price, std::int64_t guests, const std::string& currency) const;
};

/// A price above the words for "per person". It divides nothing.
struct TAVLO_API TavloPricePerPerson {
    double pricePerGuest = 0;

    View body() const;
};

/// A total above the words for "in my basket".
struct TAVLO_API PriceInMyBasket {
    /// Already formatted.
    std::string totalPriceInBasket{};

    View body() const;
};

} // namespace tavlo::ui
