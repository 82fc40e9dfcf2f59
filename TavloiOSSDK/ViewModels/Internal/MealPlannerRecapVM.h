/*
 * Makes the core's meal plan recap observable.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"

namespace tavlo {

class MealPlannerRecapVM : public TavlocoreMealPlannerRecapViewModel, public BridgeModel {
public:
    // This 4 and the 12.0 below stand until the core's first state arrives.
    Published<std::int64_t> numberOfMeals{this, 4};
    Published<double> totalPrice{this, 12.0};
    Published<std::optional<TavlocoreMealPlannerRecapContractState>> state{this};

    MealPlannerRecapVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
