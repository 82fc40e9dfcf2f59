#pragma once

#include "Platform/Views/ForEach.h"
#include "Platform/Views/Stack.h"

// Containers that build only the rows in or near the visible part of the scroll view around them. A row appears and
// disappears as it crosses that edge, keeps its state within a few screens, and is dropped beyond.

namespace platform {

PLATFORM_API View LazyVStack(StackOptions options, ForEach rows);
/// As high as the tallest item built.
PLATFORM_API View LazyHStack(StackOptions options, ForEach items);

struct VGridOptions {
    /// Equal shares of the width, at least 10 points each, the default spacing apart. Below 1 nothing is shown.
    std::int64_t columns = 1;
    /// Between rows.
    double spacing = defaultSpacing;
};

struct HGridOptions {
    /// The default spacing apart. Below 1 nothing is shown.
    std::int64_t rows = 1;
    double rowHeight = 0;
    /// Between columns.
    double spacing = defaultSpacing;
};

PLATFORM_API View LazyVGrid(VGridOptions options, ForEach cells);
PLATFORM_API View LazyHGrid(HGridOptions options, ForEach cells);

} // namespace platform
