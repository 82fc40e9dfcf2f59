#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"

namespace tavlo {

class PreferencesVM final : public BridgeModel {
public:
    /// The one instance that all pages observe.
    static const std::shared_ptr<PreferencesVM>& shared() {
        static const auto instance = std::make_shared<PreferencesVM>();
        return instance;
    }

    const std::shared_ptr<TavlocoreSingletonPreferencesViewModel> preferencesViewModelInstance;
    Published<std::optional<TavlocorePreferencesContractState>> state{this};
    Published<std::int64_t> guests{this, 4};
    Published<std::int64_t> numberOfActivePreferences{this};
    List<TavlocoreCheckableTag> diets;
    List<TavlocoreCheckableTag> equipments;
    /// To avoid.
    List<TavlocoreCheckableTag> ingredients;

    PreferencesVM()
        : preferencesViewModelInstance(TavlocorePreferencesViewModelInstance::shared().instance) {
        mirror(preferencesViewModelInstance->uiState, [this](const auto& value) {
            if (!value) return;
            state = value;
            if (!asSuccess(value->basicState)) return;
            diets = value->diets;
            ingredients = value->ingredients;
            equipments = value->equipments;
            guests = value->guests.value_or(4);
            numberOfActivePreferences = preferencesViewModelInstance->getActivePreferenceCount();
        });
    }
};

} // namespace tavlo
