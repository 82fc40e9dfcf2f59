#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Graphics/OptionSets.h"

#include <array>

namespace platform {

/// Clockwise from the top-left corner.
using CornerRadii = std::array<double, 4>;

/// An outline: a rectangle with continuously rounded corners, which become circular where they meet.
/// It starts at the middle of its right side and runs clockwise.
struct PLATFORM_API Path {
    Rect rect{};
    CornerRadii radii{};

    /// The radius is limited to half the shorter side.
    static Path roundedRect(Rect rect, double radius, Corner corners = Corner::all);

    /// The parallel outline `distance` further in.
    Path inset(double distance) const;
    bool contains(Point point) const;
};

enum class LineCap { butt, round };
enum class LineJoin { miter, round };

struct StrokeStyle {
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    /// Lengths on and off, in points; solid while they are 0.
    std::array<double, 2> dash{};
};

/// The stretch of a path that is drawn, as shares of its length.
struct Trim {
    double from = 0;
    double to = 1;
};

} // namespace platform
