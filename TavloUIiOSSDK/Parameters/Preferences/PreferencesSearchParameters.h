#pragma once

#include "TavloiOSSDK/Preferences/PreferencesSearch.h"

namespace tavlo::ui {

struct PreferencesSearchViewOptions {
    TypeSafeSearch search;
    TypeSafeBaseButton tagButton;
};

struct PreferencesSearchParameters : PreferencesSearchProtocol {
    PreferencesSearchParameters(PreferencesSearchActions actions, const PreferencesSearchViewOptions& viewOptions)
        : PreferencesSearchProtocol{
              .search = viewOptions.search,
              .tagButton = viewOptions.tagButton,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
