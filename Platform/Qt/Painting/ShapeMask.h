#pragma once

#include "Platform/Qt/Painting/Placement.h"

namespace platform::painting {

/// How much of each pixel a filled or stroked shape covers.
/// An upright shape with even sides is drawn with those sides cut down to one pixel, which is then repeated. That
/// leaves little more than the corners to draw and keep, and they serve shapes of any size.
class ShapeMask {
public:
    ShapeMask(const Placement& placement, const CornerRadii& radii);
    ShapeMask(const Placement& placement, const draw::Stroke& stroke);

    /// Visits the pieces within `wanted`. They cover the shape's bounding box and are valid during the visit.
    void forEachPiece(PixelRect wanted, const std::function<void(Mask)>& visit) const;

private:
    /// Along one axis: the pixels from `start` to `start + surplus` are all drawn as the one at `start`.
    struct Fold {
        int start = 0;
        int surplus = 0;
    };

    void foldSides();
    QImage drawTile(PixelRect tile) const;

    /// Of the shape as it is drawn; all the lengths here are in pixels.
    Placement placement_;
    CornerRadii radii_;
    /// Of width 0 for a filled shape.
    StrokeStyle style_{.lineWidth = 0};
    Trim trim_;
    Fold columns_;
    Fold rows_;
};

} // namespace platform::painting
