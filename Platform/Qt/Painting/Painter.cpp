/*
 * Replays lists of drawing commands onto a raster, each cut to its bounds and placed by its
 * `Placement`. Plain rectangles and vertical gradients are blended directly; other shapes go
 * through coverage masks, and other gradients and text through tiles found by key. Layers call
 * `paintCommands` again for their own commands, and change or mix the result according to their
 * effect. `paintAfresh` first settles what lies beneath, while `paintCommands` blends over
 * whatever the raster holds.
 */
#include "Platform/Qt/Painting/Painter.h"

#include "Platform/Qt/Painting/PicturePainting.h"
#include "Platform/Qt/Painting/Shadow.h"
#include "Platform/Qt/Painting/ShapeMask.h"
#include "Platform/Qt/Text/QtTextBlock.h"

#include <QPainter>

#include <cmath>

namespace platform::painting {
namespace {

/// In pixels.
constexpr double farthestShadow = 1000;

QColor toQColor(Color color) {
    const auto [red, green, blue, alpha] = color.components;
    return {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
}

/// Mixes premultiplied, so that fading to clear does not pass through grey.
Pixel mixed(Pixel from, Pixel to, double share) {
    const double weight = std::min(nonNegative(share), 1.0);
    const auto mix = [&](int (*channel)(QRgb)) {
        // Halfway from opaque white to clear gives 128 in all four channels, which is white at
        // half strength.
        return int(std::lround(channel(from) + (channel(to) - channel(from)) * weight));
    };
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
}

Scratch copyOf(Sprite source) {
    Scratch scratch(source.area);
    copy(scratch.raster(), source);
    return scratch;
}

Scratch paintedAside(PixelRect area, std::span<const Command> commands) {
    Scratch scratch(area);
    // The commands blend with what they find, so the raster has to begin clear.
    clear(scratch.raster(), 0);
    paintCommands(scratch.raster(), commands);
    return scratch;
}

/// Paints one command, on the part of a raster that lies within its bounds.
class CommandPainter {
public:
    CommandPainter(Raster raster, const Placement& placement)
        : raster_(raster)
        , placement_(placement) {}

    void paint(const draw::Fill& fill) const {
        if (isPlainRectangle(fill.radii)) return blend(withinExtent(), toPixel(fill.color));
        paintShape({placement_, fill.radii}, fill.color);
    }

    void paint(const draw::Stroke& stroke) const {
        if (stroke.style.lineWidth > 0) paintShape({placement_, stroke}, stroke.color);
    }

    void paint(const draw::Gradient& gradient) const {
        // Each row then has a single colour, so no tile is needed.
        if (placement_.isUpright() && gradient.start.x == gradient.end.x) return paintVertical(gradient);

        const auto key =
            TileKey(TileKey::Kind::gradient).with(gradient.from, gradient.to, gradient.start, gradient.end);
        paintTiled(key, 0, [&](QPainter& painter) {
            const auto at = [size = placement_.size](Point share) {
                return QPointF(bounded(share.x) * size.width, bounded(share.y) * size.height);
            };
            QLinearGradient brush(at(gradient.start), at(gradient.end));
            brush.setStops({{0, toQColor(gradient.from)}, {1, toQColor(gradient.to)}});
            painter.fillRect(placement_.rect(), brush);
        });
    }

    void paint(const draw::Glyphs& glyphs) const {
        if (!glyphs.block) return;
        const auto& block = static_cast<const QtTextBlock&>(*glyphs.block);
        const double scale = placement_.scale;
        // Accents and tails may stand out of the lines.
        const double overhang = block.size().height / block.lineCount() * scale / 4;
        paintTiled(
            TileKey(TileKey::Kind::text).with(block.serial(), glyphs.color, scale), overhang, [&](QPainter& painter) {
                painter.scale(scale, scale);
                painter.setPen(toQColor(glyphs.color));
                // Maps the painter's view back into the block's own units, so that the block
                // learns which part is wanted.
                block.draw(painter, painter.transform().inverted().mapRect(QRectF(painter.viewport())));
            });
    }

    void paint(const draw::Bitmap& bitmap) const { paintPicture(raster_, placement_, bitmap); }

    void paint(const draw::Layer& layer) const {
        std::visit([&](const auto& effect) { paintThrough(effect, layer.commands); }, layer.effect);
    }

private:
    bool isPlainRectangle(const CornerRadii& radii) const { return placement_.isUpright() && radii == CornerRadii{}; }
    Raster withinExtent() const { return raster_.within(placement_.extent().movedBy(placement_.anchor)); }

    void paintShape(const ShapeMask& shape, Color color) const {
        if (color.isClear()) return;
        shape.forEachPiece(raster_.area, [this, pixel = toPixel(color)](Mask piece) { blend(raster_, pixel, piece); });
    }

    void paintTiled(const TileKey& key, double margin, const std::function<void(QPainter&)>& draw) const {
        placement_.forEachSprite(raster_.area, key, margin, draw, [this](Sprite sprite) { blend(raster_, sprite); });
    }

    void paintVertical(const draw::Gradient& gradient) const {
        const Raster raster = withinExtent();
        const Pixel from = toPixel(gradient.from);
        const Pixel to = toPixel(gradient.to);
        for (int y = raster.area.top; y < raster.area.bottom; ++y) {
            // Taken at the middle of the row: in a height of 100, the row 24 below the anchor lies
            // at 0.245.
            const double position = (y - placement_.anchor.y + 0.5) / placement_.size.height;
            const double share = (position - gradient.start.y) / (gradient.end.y - gradient.start.y);
            blend(raster.within({raster.area.left, y, raster.area.right, y + 1}), mixed(from, to, share));
        }
    }

    /// Draws within the rectangle, and then brings back what lay outside the corners.
    void paintThrough(const draw::Clip& clip, std::span<const Command> commands) const {
        const Raster raster = withinExtent();
        if (raster.area.isEmpty()) return;
        if (isPlainRectangle(clip.radii)) return paintCommands(raster, commands);

        const ShapeMask shape(placement_, clip.radii);
        const auto isCorner = [](Mask piece) { return piece.rowStep != 0 && piece.columnStep != 0; };
        // Only the corner pieces are saved, which spares a copy of the whole raster. Both walks
        // must yield the pieces in the same order, because the second takes the copies one after
        // another.
        std::vector<Scratch> backdrops;
        shape.forEachPiece(raster.area, [&](Mask piece) {
            if (isCorner(piece)) backdrops.push_back(copyOf(raster.within(piece.area)));
        });
        paintCommands(raster, commands);
        auto backdrop = backdrops.begin();
        shape.forEachPiece(raster.area, [&](Mask piece) {
            // Full coverage keeps what was just painted, and zero brings the copy back.
            if (isCorner(piece)) restore(raster, backdrop++->raster(), piece);
        });
    }

    void paintThrough(const draw::Opacity& opacity, std::span<const Command> commands) const {
        // Painting in place and then mixing the old pixels back treats the layer as one, so
        // overlapping commands do not show through each other.
        const Scratch backdrop = copyOf(raster_);
        paintCommands(raster_, commands);
        // One row of equal factors serves for the whole area, as a row step of 0 repeats it. An
        // opacity of 0.25 becomes 64, which mixes 64 parts of new with 192 of old.
        const std::vector row(raster_.area.width(), toByte(opacity.value));
        restore(raster_, backdrop.raster(), {.topLeft = row.data(), .area = raster_.area, .rowStep = 0});
    }

    void paintThrough(const draw::Brightness& brightness, std::span<const Command> commands) const {
        // Painted aside, because brightening in place would also change what lies beneath.
        const Scratch content = paintedAside(raster_.area, commands);
        brighten(content.raster(), brightness.amount);
        blend(raster_, content.raster());
    }

    void paintThrough(const draw::Shadow& effect, std::span<const Command> commands) const {
        const auto whole = [](double length) {
            // Clamped before rounding, since an `int` cannot hold every double.
            return int(std::lround(std::clamp(bounded(length), -farthestShadow, farthestShadow)));
        };
        const Point offset = Transform{.xAxis = placement_.turn.xAxis}(effect.offset * placement_.scale);
        const Shadow shadow(
            toPixel(effect.color), effect.radius * placement_.scale, {whole(offset.x), whole(offset.y)});

        // Content outside the raster may still cast a shadow into it, so the area painted aside
        // covers both.
        const Scratch content = paintedAside(shadow.casters(raster_.area).united(raster_.area), commands);
        shadow.paint(raster_, content.raster());
        blend(raster_, content.raster());
    }

    Raster raster_;
    // Held by reference, so the placement must outlive the painter. `paintCommands` makes a
    // painter for a single command, while the placement is in scope.
    const Placement& placement_;
};

/// Whether `command` paints all of `area` with opaque paint, which hides whatever lies beneath.
bool hides(const Command& command, PixelRect area) {
    const auto* fill = std::get_if<draw::Fill>(&command.content);
    // Opacity is tested on the converted pixel, so an alpha of 0.999, which rounds to 255, counts
    // as opaque.
    if (!fill || fill->radii != CornerRadii{} || qAlpha(toPixel(fill->color)) != 255) return false;
    const auto placement = Placement::of(command);
    if (!placement || !placement->isUpright()) return false;
    // Painting is cut to the command's bounds, so what it hides is too.
    const auto painted = placement->extent().movedBy(placement->anchor).intersection(command.bounds);
    return area.intersection(painted) == area;
}

} // namespace

void paintAfresh(Raster raster, Pixel background, std::span<const Command> commands) {
    // Searched from the end, because the last fill that covers the raster hides everything before
    // it.
    const auto hiding = std::ranges::find_if(
        commands.rbegin(), commands.rend(), [&](const Command& command) { return hides(command, raster.area); });
    if (hiding == commands.rend()) {
        clear(raster, background);
    } else {
        // `base()` points one past the command found, so stepping back keeps the fill itself as
        // the first to paint.
        commands = {std::prev(hiding.base()), commands.end()};
    }
    paintCommands(raster, commands);
}

void paintCommands(Raster raster, std::span<const Command> commands) {
    for (const Command& command : commands) {
        const Raster touched = raster.within(command.bounds);
        if (touched.area.isEmpty()) continue;
        // A command for which no placement comes out is skipped.
        if (const auto placement = Placement::of(command)) {
            std::visit(
                [&](const auto& content) { CommandPainter(touched, *placement).paint(content); }, command.content);
        }
    }
}

} // namespace platform::painting
