#pragma once

#include "Platform/Graphics/Transform.h"
#include "Platform/Tree/View.h"

// These change how a view is drawn, and no layout.

namespace platform {

PLATFORM_API Modifier offset(Point distance);
/// About the centre.
PLATFORM_API Modifier rotationEffect(Angle angle);
PLATFORM_API Modifier scaleEffect(double scale);

PLATFORM_API Modifier opacity(double opacity);
/// From -1 for black to 1 for white.
PLATFORM_API Modifier brightness(double amount);

struct ShadowOptions {
    Color color = Color::black.opacity(0.33);
    double radius = 0;
    double x = 0;
    double y = 0;
};

PLATFORM_API Modifier shadow(ShadowOptions options);

/// A view that is removed within an animation fades out, as every view that is added within one fades in.
PLATFORM_API Modifier opacityTransition();

} // namespace platform
