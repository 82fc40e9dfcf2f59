#pragma once

#include "Platform/Qt/Painting/Raster.h"

namespace platform::painting {

/// A shadow, measured in pixels.
class Shadow {
public:
    /// The blur fades out within twice the radius.
    Shadow(Pixel color, double radius, PixelOffset offset);

    /// The pixels that cast their shadow into `area`.
    PixelRect casters(PixelRect area) const;
    /// `content` holds the casters of the raster.
    void paint(Raster raster, Sprite content) const;

private:
    Pixel color_;
    /// Of each of the box filters that together come close to a bell curve.
    int boxRadius_;
    PixelOffset offset_;
};

} // namespace platform::painting
