/*
 * Points, sizes, insets and rectangles are plain values, computed at compile time where possible.
 * Layout code can serve both directions with one routine, because Point and Size are indexed by an
 * Axis and `across` gives the other one. Rectangles derive their edges from origin and size, and
 * the operations that shrink them pass the new size through `nonNegative`.
 */
#pragma once

#include "Platform/Export.h"

#include <algorithm>
#include <limits>

// Lengths are in points, from the top-left corner.

namespace platform {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// A length that can be laid out: not negative, and 0 for not-a-number.
constexpr double nonNegative(double length) {
    // Comparisons with not-a-number are false, so it ends in the 0 branch.
    return length > 0 ? length : 0;
}

/// A coordinate that can be computed with: within a billion points, and 0 for not-a-number.
constexpr double bounded(double coordinate) {
    constexpr double limit = 1e9;
    // Infinity becomes 1e9. Not-a-number fails both comparisons and gives 0.
    return coordinate > 0 ? std::min(coordinate, limit) : coordinate < 0 ? std::max(coordinate, -limit) : 0;
}

enum class Axis { horizontal, vertical };

constexpr Axis across(Axis axis) {
    return axis == Axis::horizontal ? Axis::vertical : Axis::horizontal;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr double& operator[](Axis axis) { return axis == Axis::horizontal ? x : y; }
    constexpr double operator[](Axis axis) const { return axis == Axis::horizontal ? x : y; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr double& operator[](Axis axis) { return axis == Axis::horizontal ? width : height; }
    constexpr double operator[](Axis axis) const { return axis == Axis::horizontal ? width : height; }

    // Written as a negation so that a not-a-number side counts as empty too.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    bool operator==(const Size&) const = default;
};

struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    static constexpr EdgeInsets all(double length) { return {length, length, length, length}; }

    // Turns an inset into an outset: `inset(-EdgeInsets::all(4))` grows a rectangle by 4 on each
    // side.
    constexpr EdgeInsets operator-() const { return {-top, -leading, -bottom, -trailing}; }
    bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
    Point origin{};
    Size size{};

    constexpr double minX() const { return origin.x; }
    constexpr double minY() const { return origin.y; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    // The right and bottom edges are excluded, so a point on the border of two adjoining
    // rectangles belongs to one only. With x from 0 to 10, 0 is inside and 10 is not.
    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }

    constexpr Rect movedBy(Point distance) const { return {origin + distance, size}; }

    // Insets larger than the rectangle leave a size of 0, though the origin still moves by the
    // full amount: width 10 with 8 on both sides gives width 0, starting 8 further in.
    constexpr Rect inset(EdgeInsets by) const {
        const Size rest{
            nonNegative(size.width - by.leading - by.trailing), nonNegative(size.height - by.top - by.bottom)};
        return {origin + Point{by.leading, by.top}, rest};
    }

    // Rectangles that are apart give an empty result, not a negative one: 0 to 10 and 20 to 30
    // start at 20 with width 0.
    constexpr Rect intersection(const Rect& other) const {
        const Point start{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Point end{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {start, {nonNegative(end.x - start.x), nonNegative(end.y - start.y)}};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace platform
