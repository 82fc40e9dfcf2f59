#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "TavloiOSSDK/ViewModels/MealPlannerCriteria.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"

namespace tavlo {

class MealPlannerFormVM : public TavlocoreMealPlannerFormViewModel, public BridgeModel {
public:
    /// What a page writes here lasts until the core's next state, which may come inside a command: copy the criteria
    /// before sending them one by one.
    Published<MealPlannerCriteria> mealPlannerCriteria{this, {.maxRecipesForBudget = 99}};
    Published<std::optional<TavlocoreMealPlannerFormContractState>> state{this};
    /// Only a page sets it back.
    Published<bool> errorAppeared{this};

    MealPlannerFormVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
