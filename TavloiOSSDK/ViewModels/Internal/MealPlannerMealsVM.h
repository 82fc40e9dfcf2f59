#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"

namespace tavlo {

class MealPlannerMealsVM : public TavlocoreMealPlannerMealsViewModel, public BridgeModel {
public:
    Published<TavlocoreMeals> meals{this};
    /// Changes only together with `meals`.
    Published<double> totalPrice{this};
    Published<std::optional<TavlocoreMealPlannerMealsContractState>> state{this};

    MealPlannerMealsVM() {
        mirror(uiState, [this](const auto& value) {
            state = value;
            if (const auto plan = value ? successData(value->meals) : nullptr) {
                meals = *plan;
                totalPrice = value->totalPrice;
            }
        });
    }
};

} // namespace tavlo
