#pragma once

#include "Platform/Graphics/Path.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo::ui {

/// A rectangle with only some of its corners rounded.
struct RoundedCorner {
    double radius = 0;
    Corner corners = Corner::all;

    Path path(const Rect& rect) const { return Path::roundedRect(rect, radius, corners); }
};

} // namespace tavlo::ui
