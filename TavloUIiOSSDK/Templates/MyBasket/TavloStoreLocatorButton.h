#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// A full-width band with the store's name, and a capsule that offers to change it.
struct TAVLO_API TavloStoreLocatorButton {
    View content(const BaseButtonParameters& params) const;
};

} // namespace tavlo::ui
