#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyMealButtonViewModel.h"

namespace tavlo {

class MealsInBasketButtonVM : public TavlocoreMyMealButtonViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreMyMealButtonContractState>> state{this};
    std::int64_t mealsCount = 0;

    MealsInBasketButtonVM() {
        mirror(uiState, [this](const auto& value) {
            if (!value) return;
            state = value;
            if (const auto* success = asSuccess(value->recipeCount)) mealsCount = success->data ? *success->data : 0;
        });
    }
};

} // namespace tavlo
