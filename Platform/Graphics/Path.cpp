/*
 * Builds rounded rectangles, shrinks them and tests points against them, with one radius per
 * corner.
 */
#include "Platform/Graphics/Path.h"

#include <cmath>

namespace platform {

Path Path::roundedRect(Rect rect, double radius, Corner corners) {
    const double limited = std::min({nonNegative(radius), rect.size.width / 2, rect.size.height / 2});
    // The qualification is needed, as the member `contains` hides the free function.
    const auto at = [&](Corner corner) { return platform::contains(corners, corner) ? limited : 0; };
    return {rect, {at(Corner::topLeft), at(Corner::topRight), at(Corner::bottomRight), at(Corner::bottomLeft)}};
}

Path Path::inset(double distance) const {
    Path inner{rect.inset(EdgeInsets::all(distance)), radii};
    // Radius 10 inset by 4 becomes 6; inset by 12 it becomes a square corner.
    for (auto& radius : inner.radii) radius = nonNegative(radius - distance);
    return inner;
}

bool Path::contains(Point point) const {
    if (!rect.contains(point)) return false;
    const Point fromCenter = point - rect.center();
    // Picks the radius of the quadrant that holds the point; indices run clockwise from the top
    // left.
    const double radius = fromCenter.y < 0 ? radii[fromCenter.x < 0 ? 0 : 1] : radii[fromCenter.x < 0 ? 3 : 2];
    // How far the point lies beyond the centre of the corner's circle, 0 along the straight sides.
    // For 100 by 40 with radius 20, the point (2, 2) gives 18 and 18, about 25.5 from that centre,
    // so it is outside.
    const double intoCornerX = nonNegative(std::abs(fromCenter.x) - (rect.size.width / 2 - radius));
    const double intoCornerY = nonNegative(std::abs(fromCenter.y) - (rect.size.height / 2 - radius));
    return std::hypot(intoCornerX, intoCornerY) <= radius;
}

} // namespace platform
