/*
 * Makes the core's basket preview observable, with one field for each stream.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"

namespace tavlo {

class MealPlannerBasketPreviewVM : public TavlocoreMealPlannerBasketPreviewViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreMealPlannerBasketPreviewContractState>> state{this};
    Published<TavlocoreRecipeRows> recipesVMs{this};
    // Named apart from the inherited stream `totalPrice`, which a field of the same name would
    // hide.
    Published<double> totalPriceS{this};
    Published<std::int64_t> productCountS{this};
    Published<bool> isLoading{this};

    MealPlannerBasketPreviewVM();
};

} // namespace tavlo
