#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/PreferencesSearchViewModel.h"

namespace tavlo {

class PreferencesSearchVM : public TavlocorePreferencesSearchViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocorePreferencesSearchContractState>> state{this};
    Published<List<TavlocoreTag>> tagsSuggestions{this};

    PreferencesSearchVM() {
        mirror(uiState, [this](const auto& value) {
            if (!value) return;
            state = value;
            takeData(value->searchProposal, tagsSuggestions);
        });
    }
};

} // namespace tavlo
