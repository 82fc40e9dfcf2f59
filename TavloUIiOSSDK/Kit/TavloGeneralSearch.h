#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// A search field. Its placeholder is always the catalog's.
struct TAVLO_API TavloGeneralSearch {
    /// Whether it has a button that applies the search, which takes four characters or more.
    bool hasButton{};

    View content(const SearchParameters& params) const;
};

} // namespace tavlo::ui
