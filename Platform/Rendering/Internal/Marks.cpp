/*
 * Reduces a tree of drawing commands to a flat list of marks, each with a hash of its look and the
 * pixel it hangs on, so that drawing moved by whole pixels keeps its hash. The walk goes depth
 * first in drawing order. A layer leaves no mark itself: its own hash seeds those of the commands
 * inside it, so a changed effect changes each mark beneath.
 */
#include "Platform/Rendering/Internal/Marks.h"

#include "Platform/Foundation/Overloaded.h"

#include <bit>

namespace platform {
namespace {

class Hash {
public:
    std::uint64_t value() const { return value_; }

    // Leaves this hash as it was, so that the hash of one scope can seed many commands. The order
    // of the parts counts.
    template <class... Parts>
    Hash with(const Parts&... parts) const {
        auto hash = *this;
        (hash.add(parts), ...);
        return hash;
    }

private:
    void add(std::integral auto number) { value_ = mixHash(value_, std::uint64_t(number)); }
    void add(const void* address) { add(std::bit_cast<std::uintptr_t>(address)); }
    /// As a float, which drops the rounding errors of the layout.
    void add(double number) { add(std::bit_cast<std::uint32_t>(float(number))); }
    void add(Point point) { *this = with(point.x, point.y); }
    void add(Size size) { *this = with(size.width, size.height); }
    void add(PixelOffset offset) { *this = with(offset.x, offset.y); }
    void add(PixelRect rect) { *this = with(rect.left, rect.top, rect.right, rect.bottom); }

    void add(Color color) {
        for (const auto half : std::bit_cast<std::array<std::uint64_t, 2>>(color)) add(half);
    }

    template <std::size_t count>
    void add(const std::array<double, count>& numbers) {
        for (const double number : numbers) add(number);
    }

    // Not 0, since mixing 0 into 0 gives 0 again and leading zeros would go uncounted.
    std::uint64_t value_ = 1;
};

Hash withEffect(Hash hash, const draw::Effect& effect) {
    const Overloaded add{
        [&](const draw::Clip& clip) { return hash.with(clip.radii); },
        [&](const draw::Opacity& opacity) { return hash.with(opacity.value); },
        [&](const draw::Brightness& brightness) { return hash.with(brightness.amount); },
        [&](const draw::Shadow& shadow) { return hash.with(shadow.color, shadow.radius, shadow.offset); },
    };
    // The index keeps apart kinds whose numbers agree, such as an opacity and a brightness of 0.5.
    return std::visit(add, effect).with(effect.index());
}

Hash withContent(Hash hash, const draw::Content& content) {
    const Overloaded add{
        [&](const draw::Fill& fill) { return hash.with(fill.radii, fill.color); },
        [&](const draw::Stroke& stroke) {
            const auto& style = stroke.style;
            return hash.with(stroke.radii, stroke.color, stroke.trim.from, stroke.trim.to)
                .with(style.lineWidth, int(style.lineCap), int(style.lineJoin), style.dash);
        },
        [&](const draw::Gradient& ramp) { return hash.with(ramp.from, ramp.to, ramp.start, ramp.end); },
        [&](const draw::Glyphs& glyphs) { return hash.with(glyphs.block.get(), glyphs.color); },
        [&](const draw::Bitmap& bitmap) {
            return hash.with(bitmap.picture.get(), bitmap.tint.has_value(), bitmap.tint.value_or(Color::clear));
        },
        [&](const draw::Layer& layer) { return withEffect(hash, layer.effect); },
    };
    return std::visit(add, content).with(content.index());
}

/// The layers around a command.
struct Scope {
    Hash look;
    std::optional<PixelOffset> anchor;
    /// Under a shadow, a change to any command reaches the whole layer.
    std::optional<PixelRect> reach;
};

void collect(const std::vector<Command>& commands, const Scope& scope, std::vector<Mark>& marks) {
    for (const auto& command : commands) {
        const auto& [xAxis, origin] = command.transform;
        // In 256ths of a pixel: 10.5 gives 2688, so anchor 10 and remainder 128; -0.25 gives -64,
        // so anchor -1 and remainder 192. The shift rounds down, which keeps the remainder from 0
        // to 255 on both sides of zero.
        const auto fine = [](double pixels) { return std::llround(bounded(pixels) * 256); };
        const PixelOffset anchor{int(fine(origin.x) >> 8), int(fine(origin.y) >> 8)};
        const PixelOffset home{-anchor.x, -anchor.y};

        auto look = withContent(scope.look, command.content);
        const auto* fill = std::get_if<draw::Fill>(&command.content);
        // A plain rectangle outside all layers is the same at each of its pixels, so size and
        // place stay out of its look, and a resized one can still match inside an area that both
        // cover.
        const bool isUniform = fill && fill->radii == CornerRadii{} && command.transform.isUpright() && !scope.anchor;
        if (!isUniform) look = look.with(command.size, xAxis, fine(origin.x) & 255, fine(origin.y) & 255);
        // Ties the command to its layer: moving both together keeps the look, moving one alone
        // changes it.
        if (scope.anchor) look = look.with(PixelOffset{scope.anchor->x - anchor.x, scope.anchor->y - anchor.y});
        // The mark will carry the reach as its bounds, so the command's own, relative to its
        // anchor, must go into the look.
        if (scope.reach) look = look.with(command.bounds.movedBy(home));

        if (const auto* layer = std::get_if<draw::Layer>(&command.content)) {
            // The outermost shadow sets the reach, and layers nested in it inherit that.
            const bool spreads = !scope.reach && std::holds_alternative<draw::Shadow>(layer->effect);
            collect(layer->commands, {look, anchor, spreads ? command.bounds : scope.reach}, marks);
        } else {
            marks.push_back({look.value(), anchor, scope.reach.value_or(command.bounds), isUniform});
        }
    }
}

} // namespace

std::vector<Mark> marksOf(const std::vector<Command>& commands) {
    std::vector<Mark> marks;
    marks.reserve(4 * commands.size());
    collect(commands, {}, marks);
    return marks;
}

} // namespace platform
