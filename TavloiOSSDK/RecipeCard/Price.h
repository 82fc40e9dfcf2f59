#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeCard/PriceSuccessSlot.h"

namespace tavlo {

class PriceVM;

struct PriceParametersProtocol {
    TypeSafePriceSuccess priceSuccess;
    TypeSafeLoading loading;
    TypeSafeEmpty empty;
};

/// What a recipe costs for a number of guests. Each new value asks the core anew.
class TAVLO_API Price {
public:
    Price(PriceParametersProtocol params, const std::string& recipeId, std::int64_t guestNumber);

    View body(Context& context) const;

private:
    PriceParametersProtocol params_;
    std::int64_t guestNumber_;
    std::shared_ptr<PriceVM> viewModel_;
};

} // namespace tavlo
