#pragma once

#include "TavloiOSSDK/Preferences/PreferencesSearch.h"

namespace tavlo::ui {

struct PreferencesSearchViewOptions {
    TypeSafeSearch search;
    TypeSafeBaseButton tagButton;
};

struct PreferencesSearchParameters : PreferencesSearchProtocol {
    PreferencesSearchParameters(PreferencesSearchActions actions, const PreferencesSearchViewOptions& viewOptions)
        : PreferencesSearchProtocol{viewOptions.search, viewOptions.tagButton, std::move(actions)} {}
};

} // namespace tavlo::ui
