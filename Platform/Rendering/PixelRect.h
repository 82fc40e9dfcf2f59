/*
 * Integer rectangle arithmetic for working out which pixels to paint and which to move. Rectangles
 * are half open, so neighbours share an edge value without sharing a pixel. Many different values
 * are empty, so emptiness is a matter for isEmpty, not for comparison.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

struct PixelOffset {
    int x = 0;
    int y = 0;

    bool operator==(const PixelOffset&) const = default;
};

/// Device pixels; `right` and `bottom` lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // Widened before multiplying, as 50000 by 50000 pixels would overflow a 32-bit int.
    constexpr std::int64_t area() const { return isEmpty() ? 0 : std::int64_t(width()) * height(); }

    constexpr PixelRect movedBy(PixelOffset by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr PixelRect grownBy(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    // Rectangles that do not meet can give one with its sides crossed, which counts as empty.
    constexpr PixelRect intersection(const PixelRect& other) const {
        return {
            std::max(left, other.left),
            std::max(top, other.top),
            std::min(right, other.right),
            std::min(bottom, other.bottom),
        };
    }

    constexpr PixelRect united(const PixelRect& other) const {
        // An empty one is passed over, or its coordinates would stretch the result.
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return {
            std::min(left, other.left),
            std::min(top, other.top),
            std::max(right, other.right),
            std::max(bottom, other.bottom),
        };
    }

    bool operator==(const PixelRect&) const = default;
};

/// The four bands of `outer` around `inner`, which lies in it. Some may be empty.
constexpr std::array<PixelRect, 4> bandsAround(PixelRect inner, PixelRect outer) {
    // The first two take the full width, the others only the rows of `inner`, so no pixel is in
    // two bands: around {2, 3, 8, 6} in {0, 0, 10, 10} they hold 30, 40, 6 and 6 pixels.
    return {{
        {outer.left, outer.top, outer.right, inner.top},
        {outer.left, inner.bottom, outer.right, outer.bottom},
        {outer.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, outer.right, inner.bottom},
    }};
}

/// Pixels that come to `destination` from `distance` back; none where it is empty.
struct PixelMove {
    PixelRect destination;
    PixelOffset distance;
};

} // namespace platform
