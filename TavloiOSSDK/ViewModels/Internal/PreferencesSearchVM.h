/*
 * Declares the model for searching preferences, which publishes the core's state and the tags that
 * it proposes.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/PreferencesSearchViewModel.h"

namespace tavlo {

class PreferencesSearchVM : public TavlocorePreferencesSearchViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocorePreferencesSearchContractState>> state{this};
    // Filled from the state's `searchProposal`.
    Published<List<TavlocoreTag>> tagsSuggestions{this};

    PreferencesSearchVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
