/*
 * Merges the preferences page's actions and view options into the base, which receives the slots
 * before the actions.
 */
#pragma once

#include "TavloiOSSDK/Preferences/Preferences.h"

namespace tavlo::ui {

using PreferencesViewOptions = PreferencesSlots;

struct PreferencesParameters : PreferencesParametersProtocol {
    PreferencesParameters(PreferencesActions actions, const PreferencesViewOptions& viewOptions)
        : PreferencesParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
