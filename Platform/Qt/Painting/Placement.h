#pragma once

#include "Platform/Qt/Painting/Tiles.h"
#include "Platform/Rendering/DisplayList.h"

#include <QTransform>

namespace platform::painting {

/// Where a command stands, split into a whole number of pixels and a rest that scrolling leaves unchanged.
/// Its own coordinates are pixels that turn with it, from its top-left corner.
struct Placement {
    /// Absent for a command that has no place: not a number, scaled to nothing or absurdly far away.
    static std::optional<Placement> of(const Command& command);

    /// The pixel of the surface from which its tiles are counted.
    PixelOffset anchor;
    /// From its own coordinates to those of its tiles: a turn, and a move of less than a pixel.
    Transform turn;
    /// In pixels; whole ones when it is upright.
    Size size;
    /// Pixels to a point.
    double scale;

    bool isUpright() const { return turn.isUpright(); }
    QRectF rect() const { return {0, 0, size.width, size.height}; }
    QTransform qtTurn() const;

    /// What its rectangle covers when grown by `margin`, in the coordinates of its tiles.
    PixelRect extent(double margin = 0) const;
    PixelRect fromSurface(PixelRect area) const { return area.movedBy({-anchor.x, -anchor.y}); }

    /// Hands `use` the tiles that overlap `wanted`, placed on the surface. `draw` paints in its own coordinates what
    /// `key` stands for.
    void forEachSprite(PixelRect wanted, const TileKey& key, double margin, const std::function<void(QPainter&)>& draw,
        const std::function<void(Sprite)>& use) const;
};

} // namespace platform::painting
