#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Fills what it is offered, from one colour at `startPoint` to another at `endPoint`.
struct PLATFORM_API LinearGradient {
    Color from{};
    Color to{};
    Alignment startPoint = top;
    Alignment endPoint = bottom;

    View body() const;
};

} // namespace platform
