#pragma once

#include "Platform/Graphics/Geometry.h"

#include <cmath>
#include <numbers>

namespace platform {

/// Positive angles turn clockwise.
struct Angle {
    double radians = 0;
};

constexpr Angle radians(double value) {
    return {value};
}

constexpr Angle degrees(double value) {
    return {value * std::numbers::pi / 180};
}

/// A move, a turn and a uniform scaling: the x axis lands on `xAxis`, the origin on `origin`.
struct Transform {
    Point xAxis{1, 0};
    Point origin{};

    static Transform translation(Point distance) { return {.origin = distance}; }

    /// Turns and scales about `pivot`.
    static Transform about(Point pivot, Angle angle, double scale) {
        // Quarter turns come out exact, so that what they turn stays sharp.
        const auto exact = [](double value) { return std::abs(value) < 1e-9 ? 0 : value; };
        Transform transform{.xAxis = Point{exact(std::cos(angle.radians)), exact(std::sin(angle.radians))} * scale};
        transform.origin = pivot - transform(pivot);
        return transform;
    }

    Point yAxis() const { return {-xAxis.y, xAxis.x}; }
    /// Whether rectangles stay upright.
    bool isUpright() const { return xAxis.y == 0 && xAxis.x > 0; }

    Point operator()(Point point) const { return origin + xAxis * point.x + yAxis() * point.y; }

    /// The bounding box of the transformed rectangle.
    Rect operator()(const Rect& rect) const {
        const double along = std::abs(xAxis.x);
        const double askew = std::abs(xAxis.y);
        const auto [width, height] = rect.size;
        const Size size{along * width + askew * height, askew * width + along * height};
        return {(*this)(rect.center()) - Point{size.width / 2, size.height / 2}, size};
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis() * inner.xAxis.y, (*this)(inner.origin)};
    }

    /// Not-a-number throughout for a scale of 0.
    Transform inverted() const {
        Transform inverse{.xAxis = Point{xAxis.x, -xAxis.y} * (1 / (xAxis.x * xAxis.x + xAxis.y * xAxis.y))};
        inverse.origin = inverse(origin) * -1;
        return inverse;
    }
};

} // namespace platform
