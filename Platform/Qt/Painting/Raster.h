#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Rendering/PixelRect.h"

#include <QImage>

namespace platform::painting {

/// 0xAARRGGBB, premultiplied.
using Pixel = std::uint32_t;

Pixel toPixel(Color color);
/// From a share of 0 to 1 to the range of a byte.
std::uint8_t toByte(double share);

/// A view of values that belong to the pixels of `area`. A step of 0 repeats a column or a row.
template <class Value>
struct Plane {
    Value* topLeft;
    PixelRect area;
    std::ptrdiff_t rowStep;
    int columnStep = 1;

    Value* at(int x, int y) const { return topLeft + (y - area.top) * rowStep + (x - area.left) * columnStep; }

    Plane within(PixelRect limit) const {
        const auto part = area.intersection(limit);
        return part.isEmpty() ? Plane{topLeft, {}, 0} : Plane{at(part.left, part.top), part, rowStep, columnStep};
    }

    operator Plane<const Value>() const { return {topLeft, area, rowStep, columnStep}; }
};

using Raster = Plane<Pixel>;
using Sprite = Plane<const Pixel>;
using Mask = Plane<const std::uint8_t>;

/// The image's pixels, taken to lie in `area`.
template <class Value>
Plane<const Value> planeOf(const QImage& image, PixelRect area) {
    return {reinterpret_cast<const Value*>(image.constBits()), area, image.bytesPerLine() / qsizetype(sizeof(Value))};
}

/// Pixels to work on aside. They start undefined.
class Scratch {
public:
    explicit Scratch(PixelRect area)
        : pixels_(std::make_unique_for_overwrite<Pixel[]>(area.area()))
        , area_(area) {}

    Raster raster() const { return {pixels_.get(), area_, area_.width()}; }

private:
    std::unique_ptr<Pixel[]> pixels_;
    PixelRect area_;
};

// Each of these works where its planes overlap, and on each pixel by itself.

void clear(Raster raster, Pixel color);
void copy(Raster raster, Sprite source);

void blend(Raster raster, Pixel color);
void blend(Raster raster, Pixel color, Mask mask);
void blend(Raster raster, Sprite source);
/// Only the alpha of `stencil` counts.
void blendTinted(Raster raster, Pixel color, Sprite stencil);

/// Keeps as much of the raster as the mask covers, and takes the rest from `backdrop`, which spans the mask.
void restore(Raster raster, Sprite backdrop, Mask mask);
/// Adds `amount`, from -1 to 1, to each colour component.
void brighten(Raster raster, double amount);

} // namespace platform::painting
