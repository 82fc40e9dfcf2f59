#pragma once

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

/// Stands in for a filled button while its work is under way. It ignores taps.
struct LoadingButton {
    View body() const {
        return Button(Action(), ProgressLoader(Color::white, 24))
            | padding(dimension().mlPadding)
            | background(TavloColor::primary)
            | clipRounded(dimension().buttonCornerRadius);
    }
};

} // namespace tavlo::ui
