/*
 * Makes the core's meal plan observable, along with its price.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"

namespace tavlo {

class MealPlannerMealsVM : public TavlocoreMealPlannerMealsViewModel, public BridgeModel {
public:
    Published<TavlocoreMeals> meals{this};
    /// Changes only together with `meals`.
    Published<double> totalPrice{this};
    // Can be loading or failed while `meals` still holds the last plan.
    Published<std::optional<TavlocoreMealPlannerMealsContractState>> state{this};

    MealPlannerMealsVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
