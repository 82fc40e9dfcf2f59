#pragma once

#include "TavloiOSSDK/PlannerBasket/BasketProductSlot.h"

#include <vector>

namespace tavlo {

/// Sample data for a host's previews of a product template.
struct TAVLO_API FakeBasketProductData {
    BasketProductData generateSingleRandomData() const;
    /// Five of them.
    std::vector<BasketProductData> createListOfRandomDatas() const;
};

} // namespace tavlo
