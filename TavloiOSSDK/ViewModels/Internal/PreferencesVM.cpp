/*
 * Creates the shared preferences model and copies the core's preferences into it.
 */
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"

namespace tavlo {

const std::shared_ptr<PreferencesVM>& PreferencesVM::shared() {
    // Built on the first call and then kept until the program ends.
    static const auto instance = std::make_shared<PreferencesVM>();
    return instance;
}

PreferencesVM::PreferencesVM()
    : preferencesViewModelInstance(TavlocorePreferencesViewModelInstance::shared().instance) {
    mirror<PreferencesVM>(preferencesViewModelInstance->uiState, &PreferencesVM::receive);
}

void PreferencesVM::receive(const auto& value) {
    if (!value) return;
    state = value;
    // `state` is already replaced here, so it can be newer than the fields below, which change
    // only on a success.
    if (!asSuccess(value->basicState)) return;
    diets = value->diets;
    ingredients = value->ingredients;
    equipments = value->equipments;
    // Matches the field's initial value when the core names no number.
    guests = value->guests.value_or(4);
    // The count is asked of the core's model, not read from `value`.
    numberOfActivePreferences = preferencesViewModelInstance->getActivePreferenceCount();
}

} // namespace tavlo
