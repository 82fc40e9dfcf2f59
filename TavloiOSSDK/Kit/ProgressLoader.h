#pragma once

#include "TavloiOSSDK/Kit/Styling.h"

namespace tavlo {

/// A ring that turns twice a second for as long as it is on screen.
class TAVLO_API ProgressLoader {
public:
    explicit ProgressLoader(Tint color, double size = 60)
        : color_(color)
        , size_(size) {}

    View body(Context& context) const;

private:
    Color color_;
    double size_;
};

} // namespace tavlo
