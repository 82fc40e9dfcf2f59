#pragma once

#include "Platform/Modifiers/Effects.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

namespace tavlo::ui {

/// The look of a button that cannot be used.
TAVLO_API Modifier darkenView(bool isDarkened);

/// Half transparent.
TAVLO_API Modifier addOpacity(bool isFaded);

using platform::shadow;

/// A soft shadow towards the bottom right.
inline Modifier shadow() {
    return shadow({.radius = 3, .x = 3, .y = 3});
}

} // namespace tavlo::ui
