/*
 * Turns a command's transform into a whole-pixel anchor and a remainder, and cuts what is painted
 * there into cached tiles. `of` does the splitting and rounding; `extent` and `forEachSprite` then
 * work relative to the anchor, which is added back only when a sprite is handed out. Tiles
 * therefore stay usable when a command moves by whole pixels.
 */
#include "Platform/Qt/Painting/Placement.h"

#include <QPainter>

namespace platform::painting {
namespace {

/// Leaves room to add and subtract pixel coordinates.
constexpr double farthest = 1 << 27;

double withinReach(double coordinate) {
    return std::clamp(bounded(coordinate), -farthest, farthest);
}

/// Rounds away the noise that arithmetic leaves in a coordinate. The bias keeps common fractions off the ties.
double quantized(double value, double steps) {
    // With one step 2.5 becomes 3, and so does 2.4995, while 2.49 becomes 2. With 16 steps 0.1
    // becomes 0.125.
    return std::floor(value * steps + 0.501) / steps;
}

} // namespace

std::optional<Placement> Placement::of(const Command& command) {
    const auto& [xAxis, origin] = command.transform;
    const double scale = command.transform.isUpright() ? xAxis.x : std::hypot(xAxis.x, xAxis.y);
    // Written as a negation so that a scale that is not a number fails too.
    if (!(scale > 1e-6 && scale < 1e6) || !std::isfinite(origin.x + origin.y)) return std::nullopt;
    const Size size{nonNegative(command.size.width) * scale, nonNegative(command.size.height) * scale};

    if (command.transform.isUpright()) {
        const auto whole = [](double coordinate) { return quantized(withinReach(coordinate), 1); };
        const Point corner{whole(origin.x), whole(origin.y)};
        // The far edge is rounded, not the width, so neighbours meet without a gap: from 10.4 with
        // a width of 10.4, the edges are 10 and 21, and a neighbour at 20.8 starts at 21.
        const Size wholeSize{whole(origin.x + size.width) - corner.x, whole(origin.y + size.height) - corner.y};
        return Placement{{int(corner.x), int(corner.y)}, {}, wholeSize, scale};
    }

    if (std::max({std::abs(origin.x), std::abs(origin.y), size.width, size.height}) > farthest) return std::nullopt;
    const auto fine = [](double coordinate) { return quantized(coordinate, 16); };
    const Point corner{fine(origin.x), fine(origin.y)};
    // Rounding down holds for negative corners too: -0.25 gives an anchor of -1 and a remainder of
    // 0.75.
    const Point anchor{std::floor(corner.x), std::floor(corner.y)};
    const Transform turn{xAxis * (1 / scale), corner - anchor};
    return Placement{{int(anchor.x), int(anchor.y)}, turn, {fine(size.width), fine(size.height)}, scale};
}

QTransform Placement::qtTurn() const {
    return {turn.xAxis.x, turn.xAxis.y, turn.yAxis().x, turn.yAxis().y, turn.origin.x, turn.origin.y};
}

PixelRect Placement::extent(double margin) const {
    const Rect box = turn(Rect{{}, size}.inset(EdgeInsets::all(-withinReach(margin))));
    return {int(std::floor(box.minX())), int(std::floor(box.minY())), int(std::ceil(box.maxX())),
        int(std::ceil(box.maxY()))};
}

void Placement::forEachSprite(PixelRect wanted, const TileKey& key, double margin,
    const std::function<void(QPainter&)>& draw, const std::function<void(Sprite)>& use) const {
    forEachTile(extent(margin), paintedTileSize, fromSurface(wanted), [&](PixelRect tile) {
        // `draw` is not run for a tile found in the cache, so `key` must hold whatever else
        // changes its result, such as a colour.
        const QImage image = cachedTile(key.with(turn, size, tile), [&] {
            return paintTile(tile, [&](QPainter& painter) {
                painter.setTransform(qtTurn(), true);
                draw(painter);
            });
        });
        use(planeOf<Pixel>(image, tile.movedBy(anchor)));
    });
}

} // namespace platform::painting
