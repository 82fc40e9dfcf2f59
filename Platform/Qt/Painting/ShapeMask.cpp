/*
 * Turns a filled or stroked shape into coverage masks taken from cached tiles. The constructors
 * bring the lengths to pixels and, where the sides are even, fold them into a shorter shape. Then
 * forEachPiece splits each axis into bands, fetches or draws the tiles that each needs, and
 * stretches the middle band back to full length. Whatever changes the drawn pixels must be part of
 * the tile key.
 */
#include "Platform/Qt/Painting/ShapeMask.h"

#include "Platform/Qt/Painting/Outline.h"

#include <QPainter>

namespace platform::painting {
namespace {

constexpr double longestStrokeMeasure = 10'000;
// A quarter of an int's range, which leaves room to add shifts and anchors.
constexpr int beyondAnyShape = 1 << 29;

CornerRadii inPixels(CornerRadii radii, const Placement& placement) {
    // A shape of 100 by 40 allows radii of at most 20, so that neighbouring corners do not
    // overlap.
    const double largest = std::min(placement.size.width, placement.size.height) / 2;
    for (double& radius : radii) radius = std::min(nonNegative(radius) * placement.scale, largest);
    return radii;
}

StrokeStyle inPixels(StrokeStyle style, const Placement& placement) {
    const auto measure = [&](double length) {
        return std::min(nonNegative(length) * placement.scale, longestStrokeMeasure);
    };
    style.lineWidth = std::max(1.0, std::round(measure(style.lineWidth)));
    style.dash = {measure(style.dash[0]), measure(style.dash[1])};
    // Finer dashes could not be seen, and there would be no end of them.
    if (style.dash[0] + style.dash[1] < 1) style.dash = {};
    return style;
}

/// A stretch of the shape along one axis: `start` to `end` as it is drawn, `shift` further on as it is shown.
struct Band {
    int start;
    int end;
    int shift;
    int repeats;
};

std::array<Band, 3> bands(int start, int surplus) {
    // The other two bands stay empty here and yield no tiles.
    if (surplus == 0) return {Band{-beyondAnyShape, beyondAnyShape, 0, 0}};
    return {
        Band{-beyondAnyShape, start, 0, 0}, {start, start + 1, 0, surplus}, {start + 1, beyondAnyShape, surplus, 0}};
}

} // namespace

ShapeMask::ShapeMask(const Placement& placement, const CornerRadii& radii)
    : placement_(placement)
    , radii_(inPixels(radii, placement)) {
    foldSides();
}

ShapeMask::ShapeMask(const Placement& placement, const draw::Stroke& stroke)
    : placement_(placement)
    , radii_(inPixels(stroke.radii, placement))
    , style_(inPixels(stroke.style, placement))
    , trim_{std::min(nonNegative(stroke.trim.from), 1.0), std::min(nonNegative(stroke.trim.to), 1.0)} {
    // Dashes and trims are measured along the outline, so cutting the sides would move them.
    if (style_.dash[1] == 0 && trim_.from == 0 && trim_.to == 1) foldSides();
}

void ShapeMask::foldSides() {
    if (!placement_.isUpright()) return;
    const double reach = cornerReach(*std::max_element(radii_.begin(), radii_.end()), placement_.size);
    const int start = int(std::ceil(reach + style_.lineWidth));
    const auto fold = [start](double& side) {
        // Keeps `start` pixels at either end and one between: with `start` 12, a side of 200 loses
        // 175 and is drawn as 25. The surplus is whole, so a fractional side keeps its fraction.
        const int surplus = std::max(0, int(side) - (2 * start + 1));
        side -= surplus;
        return Fold{start, surplus};
    };
    columns_ = fold(placement_.size.width);
    rows_ = fold(placement_.size.height);
}

QImage ShapeMask::drawTile(PixelRect tile) const {
    const Path path{{{}, placement_.size}, radii_};
    // A line of odd width is crisp only along the middle of a pixel.
    const double inset = std::fmod(style_.lineWidth, 2) / 2;
    const auto area = style_.lineWidth > 0 ? strokedOutline(path.inset(inset), style_, trim_) : outline(path);
    const auto draw = [&](QPainter& painter) { painter.fillPath(placement_.qtTurn().map(area), Qt::black); };
    return paintTile(tile, draw).convertToFormat(QImage::Format_Alpha8);
}

void ShapeMask::forEachPiece(PixelRect wanted, const std::function<void(Mask)>& visit) const {
    // The anchor is left out and the size is the folded one, so shapes in other places and of
    // other lengths share tiles.
    const auto key = TileKey(TileKey::Kind::shape).with(placement_.turn, placement_.size, radii_, style_, trim_);
    const auto extent = placement_.extent(style_.lineWidth / 2);

    for (const Band& row : bands(rows_.start, rows_.surplus)) {
        for (const Band& column : bands(columns_.start, columns_.surplus)) {
            const PixelRect part{column.start, row.start, column.end, row.end};
            const PixelOffset shift{placement_.anchor.x + column.shift, placement_.anchor.y + row.shift};
            auto needed = wanted.movedBy({-shift.x, -shift.y});
            // The repeated pixel may lie up to `repeats` before what is wanted. With `start` 12,
            // surplus 175 and the anchor at 0, wanted columns 100 to 110 reach back to -75 and so
            // take in column 12.
            needed.left -= column.repeats;
            needed.top -= row.repeats;

            forEachTile(extent, paintedTileSize, needed.intersection(part), [&](PixelRect tile) {
                const QImage image = cachedTile(key.with(tile), [&] { return drawTile(tile); });
                Mask piece = planeOf<std::uint8_t>(image, tile).within(part);
                piece.area = piece.area.movedBy(shift);
                piece.area.right += column.repeats;
                piece.area.bottom += row.repeats;
                // With a step of 0, each column of the widened piece reads the same byte of the
                // mask.
                if (column.repeats) piece.columnStep = 0;
                if (row.repeats) piece.rowStep = 0;
                visit(piece.within(wanted));
            });
        }
    }
}

} // namespace platform::painting
