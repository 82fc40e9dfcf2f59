#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Graphics/OptionSets.h"
#include "Platform/Tree/View.h"

namespace platform {

inline constexpr double defaultPadding = 16;

/// Lengths may be negative.
PLATFORM_API Modifier padding(EdgeInsets insets);
PLATFORM_API Modifier padding(Edge edges, double length = defaultPadding);

inline Modifier padding(double length = defaultPadding) {
    return padding(Edge::all, length);
}

/// Where the view touches one of these edges of the safe area, it reaches on to the window's edge.
PLATFORM_API Modifier ignoresSafeArea(Edge edges = Edge::all);

} // namespace platform
