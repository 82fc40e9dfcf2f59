#pragma once

#include "Platform/Graphics/Path.h"

#include <QPainterPath>

namespace platform::painting {

/// How far along the sides of a rectangle of `size` the rounding of a corner reaches.
double cornerReach(double radius, Size size);

QPainterPath outline(const Path& path);

/// The area that a stroke along the path covers.
QPainterPath strokedOutline(const Path& path, const StrokeStyle& style, Trim trim);

} // namespace platform::painting
