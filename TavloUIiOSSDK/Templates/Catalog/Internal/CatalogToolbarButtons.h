#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"

#include <string>

namespace tavlo::ui {

// A number below 1 shows no badge.

/// An icon, with a badge at its corner.
struct CatalogToolbarButtonFormat {
    Image icon;
    std::int64_t badgeNumber = 0;
    Action action;

    View body() const;
};

/// An icon, a text and a badge on a grey band.
struct CatalogToolbarFullSizeButtonFormat {
    Image icon;
    std::string text;
    std::int64_t badgeNumber = 0;
    Action action;

    View body() const;
};

} // namespace tavlo::ui
