#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"

namespace tavlo {

class MyMealVM : public TavlocoreMyMealViewModel, public BridgeModel {
public:
    /// Empty while the state is no success.
    Published<List<TavlocoreRecipe>> recipes{this};
    Published<std::optional<TavlocoreMyMealContractState>> state{this};

    MyMealVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
