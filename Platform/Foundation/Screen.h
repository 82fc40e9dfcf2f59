#pragma once

#include "Platform/Graphics/Geometry.h"

namespace platform {

/// What the application has to draw on: the area of the host that was sized last, and a phone's before there is one.
struct PLATFORM_API Screen {
    Size size{390, 844};
    /// Pixels to a point.
    double scale = 2;

    static Screen& main();
};

} // namespace platform
