/*
 * Makes the filters of a core instance observable, sharing ownership of that instance.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

class FiltersVM final : public BridgeModel {
public:
    const std::shared_ptr<TavlocoreFilterInstance> filterInstance;
    Published<std::optional<TavlocoreFilterContractState>> state{this};
    // This count and the option lists below are not published. `receive` sets them right after
    // `state`, whose write notifies the observers.
    std::int64_t numberOfRecipes = 0;
    std::vector<TavlocoreCatalogFilterOptions> difficulty;
    std::vector<TavlocoreCatalogFilterOptions> cost;
    std::vector<TavlocoreCatalogFilterOptions> time;

    explicit FiltersVM(std::shared_ptr<TavlocoreFilterInstance> instance);

private:
    void receive(const auto& value);
};

} // namespace tavlo
