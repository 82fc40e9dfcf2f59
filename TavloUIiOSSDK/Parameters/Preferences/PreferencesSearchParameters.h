/*
 * Supplies the preferences search with its actions and view options by filling
 * `PreferencesSearchProtocol`, slots first and the moved actions second.
 */
#pragma once

#include "TavloiOSSDK/Preferences/PreferencesSearch.h"

namespace tavlo::ui {

using PreferencesSearchViewOptions = PreferencesSearchSlots;

struct PreferencesSearchParameters : PreferencesSearchProtocol {
    PreferencesSearchParameters(PreferencesSearchActions actions, const PreferencesSearchViewOptions& viewOptions)
        : PreferencesSearchProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
