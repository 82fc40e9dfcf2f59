/*
 * Declares the model behind the button that counts the meals in the basket.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyMealButtonViewModel.h"

namespace tavlo {

class MealsInBasketButtonVM : public TavlocoreMyMealButtonViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreMyMealButtonContractState>> state{this};
    // Not published itself: `receive` updates it right after it assigns `state`.
    std::int64_t mealsCount = 0;

    MealsInBasketButtonVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
