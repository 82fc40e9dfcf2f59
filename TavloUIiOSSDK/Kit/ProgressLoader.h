#pragma once

#include "TavloiOSSDK/Kit/ProgressLoader.h"

namespace tavlo::ui {

/// The base module's ring, at a size that the template chooses.
struct ProgressLoader : tavlo::ProgressLoader {
    ProgressLoader(Tint color, double size)
        : tavlo::ProgressLoader(color, size) {}
};

} // namespace tavlo::ui
