#pragma once

#include "Platform/Graphics/Path.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Any shape. As a view it takes what it is offered, and is filled with the foreground colour.
class PLATFORM_API Shape {
public:
    /// From any value with `Path path(Rect) const`.
    template <class T>
        requires(!std::same_as<T, Shape>) && requires(const T& shape) {
            { shape.path(Rect{}) } -> std::same_as<Path>;
        }
    Shape(T shape)
        : path_([shape = std::move(shape)](const Rect& rect) { return shape.path(rect); }) {}

    Path path(const Rect& rect) const { return path_(rect); }

    /// Strokes only a stretch, from the middle of the right side on, clockwise.
    Shape trim(double from, double to) const;

    View fill(Color color) const;
    /// Centred on the outline.
    View stroke(Color color, double lineWidth = 1) const;
    /// In the foreground colour.
    View stroke(StrokeStyle style) const;
    /// Along the inside of the outline.
    View strokeBorder(Color color, double lineWidth = 1) const;

    View body() const;

private:
    std::function<Path(const Rect&)> path_{};
    Trim trim_;
};

using AnyShape = Shape;

PLATFORM_API Shape Rectangle();
/// With continuous corners.
PLATFORM_API Shape RoundedRectangle(double cornerRadius);
PLATFORM_API Shape Capsule();
/// The largest that fits, centred.
PLATFORM_API Shape Circle();

} // namespace platform
