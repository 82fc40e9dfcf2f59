/*
 * Declares the preferences model, which holds the core's singleton model instead of deriving from
 * it and republishes its state.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"

namespace tavlo {

class PreferencesVM final : public BridgeModel {
public:
    /// The one instance that all pages observe.
    static const std::shared_ptr<PreferencesVM>& shared();

    // Shared with the core; the constructor subscribes to its `uiState`.
    const std::shared_ptr<TavlocoreSingletonPreferencesViewModel> preferencesViewModelInstance;
    Published<std::optional<TavlocorePreferencesContractState>> state{this};
    Published<std::int64_t> guests{this, 4};
    Published<std::int64_t> numberOfActivePreferences{this};
    // The lists are not published: `receive` replaces them after it has assigned `state`, and only
    // when the basic state is a success.
    List<TavlocoreCheckableTag> diets;
    List<TavlocoreCheckableTag> equipments;
    /// To avoid.
    List<TavlocoreCheckableTag> ingredients;

    PreferencesVM();

private:
    void receive(const auto& value);
};

} // namespace tavlo
