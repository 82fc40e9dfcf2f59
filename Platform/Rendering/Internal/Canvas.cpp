/*
 * Turns drawing calls in points into commands in pixels, appended back to front to a display list.
 * `command` places and cuts a rectangle, and `add` drops it if nothing is left. Derived canvases
 * are copies that differ in clip or target list; clips and effects use them to gather inner
 * commands into a layer. A recording is drawn uncut, so that it can be replayed later at a
 * whole-pixel distance and cut by the clip of that moment.
 */
#include "Platform/Rendering/Internal/Canvas.h"

namespace platform {
namespace {

/// Farther than any pixel of a surface.
constexpr PixelRect everywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

/// Keeps rounding errors from deciding on which side of half a pixel an edge falls.
constexpr double nudge = 1e-4;

// Halves go up, and so does what falls short of one by a rounding error: 2.5 and 2.49995 both give
// 3.
double snapped(double pixels) {
    return std::floor(bounded(pixels) + 0.5 + nudge);
}

// Rounds outwards, but forgives an overshoot within the nudge: a right edge at 3.00005 gives 3,
// not 4.
PixelRect covering(const Rect& rect) {
    const auto down = [](double pixels) { return int(std::floor(bounded(pixels) + nudge)); };
    const auto up = [](double pixels) { return int(std::ceil(bounded(pixels) - nudge)); };
    return {down(rect.minX()), down(rect.minY()), up(rect.maxX()), up(rect.maxY())};
}

// No radius exceeds half of either side: 20 on a size of 30 by 10 becomes 5.
CornerRadii fitted(CornerRadii radii, Size size) {
    for (auto& radius : radii) radius = std::min({nonNegative(radius), size.width / 2, size.height / 2});
    return radii;
}

/// How far an effect spreads its content, in pixels, under `transform`.
int spread(const draw::Effect& effect, const Transform& transform) {
    constexpr double widestSpread = 1000;
    const auto* shadow = std::get_if<draw::Shadow>(&effect);
    // A shadow of radius 4 with offset (0, 3) reaches 2 * 4 + 3 = 11 points, or 22 pixels at scale
    // 2. Other effects reach nowhere.
    const double points = shadow ? 2 * shadow->radius + std::hypot(shadow->offset.x, shadow->offset.y) : 0;
    const double scale = std::hypot(transform.xAxis.x, transform.xAxis.y);
    return int(std::ceil(std::min(widestSpread, nonNegative(points * scale))));
}

PixelRect extent(const std::vector<Command>& commands) {
    PixelRect united;
    for (const auto& command : commands) united = united.united(command.bounds);
    return united;
}

/// Adds `command` moved by `distance`, cut by `clip` as drawing it there would have cut it, unless nothing is left.
void addPlaced(const Command& command, PixelOffset distance, PixelRect clip, std::vector<Command>& commands) {
    auto bounds = command.bounds.movedBy(distance).intersection(clip);
    if (bounds.isEmpty()) return;
    auto transform = command.transform;
    transform.origin = transform.origin + Point{double(distance.x), double(distance.y)};

    const auto* layer = std::get_if<draw::Layer>(&command.content);
    if (!layer) {
        commands.push_back({command.content, command.size, transform, bounds});
        return;
    }
    // Inside a clip, what is drawn is cut by it; inside an effect, by the clip around grown by the effect's spread.
    const bool isClip = std::holds_alternative<draw::Clip>(layer->effect);
    const int reach = isClip ? 0 : spread(layer->effect, command.transform);
    draw::Layer placed{layer->effect, {}};
    placed.commands.reserve(layer->commands.size());
    // Content just outside the clip may still blur into it, so an effect's commands are cut by the
    // grown clip and not by the layer's own bounds.
    for (const auto& inner : layer->commands)
        addPlaced(inner, distance, isClip ? bounds : clip.grownBy(reach), placed.commands);
    // Cutting may have removed inner commands, so the extent is measured anew, by the same rule as
    // in `layered`.
    if (!isClip) bounds = extent(placed.commands).grownBy(reach).intersection(clip);
    if (placed.commands.empty() || bounds.isEmpty()) return;
    commands.push_back({std::move(placed), command.size, transform, bounds});
}

} // namespace

// The surface is rounded outwards: 101 points at scale 1.5 are 151.5 pixels, and the clip is 152
// wide.
Canvas::Canvas(DisplayList& list, Size size, double scale)
    : list_(&list)
    , commands_(&list.commands)
    , transform_{.xAxis = {scale, 0}}
    , clip_(covering(transform_(Rect{{}, size})))
    , around_(everywhere) {}

// Errs towards true: the extra pixel takes in whatever `command` may add by snapping.
bool Canvas::shows(const Rect& rect) const {
    return !covering(transform_(rect)).grownBy(1).intersection(clip_).isEmpty();
}

Size Canvas::pixelSize(Size size) const {
    const double scale = std::hypot(transform_.xAxis.x, transform_.xAxis.y);
    return {std::round(bounded(size.width * scale)), std::round(bounded(size.height * scale))};
}

void Canvas::fill(const Path& path, Color color) const {
    if (color.isClear() || path.rect.size.isEmpty()) return;
    auto fill = command(path.rect);
    // Fitted to the snapped size, which can be smaller than the path's.
    const auto radii = fitted(path.radii, fill.size);
    add(std::move(fill), draw::Fill{radii, color});
}

void Canvas::stroke(const Path& path, Color color, StrokeStyle style, Trim trim) const {
    style.lineWidth = bounded(style.lineWidth);
    // Written as a negation so that a NaN in the trim draws nothing either.
    if (color.isClear() || style.lineWidth <= 0 || !(trim.from < trim.to)) return;
    // Half the line lies outside the outline, so a width of 4 needs a margin of 2 points, and one
    // more is added.
    auto stroke = command(path.rect, style.lineWidth / 2 + 1);
    const auto radii = fitted(path.radii, stroke.size);
    add(std::move(stroke), draw::Stroke{radii, color, style, trim});
}

void Canvas::drawText(std::shared_ptr<const TextBlock> block, Point origin, Color color) const {
    if (color.isClear() || block->size().isEmpty()) return;
    // Accents and overhangs stand outside the lines.
    constexpr double overhang = 4;
    auto glyphs = command({origin, block->size()}, overhang);
    // Undoes the snapping of the size, which would not match the block's layout. The origin stays
    // on a whole pixel.
    glyphs.size = block->size();
    add(std::move(glyphs), draw::Glyphs{std::move(block), color});
}

void Canvas::draw(draw::Content content, const Rect& rect) const {
    if (!rect.size.isEmpty()) add(command(rect), std::move(content));
}

void Canvas::clipped(const Path& path, const Drawing& drawing) const {
    auto clip = command(path.rect);
    if (clip.bounds.isEmpty() || path.rect.size.isEmpty()) return;

    const auto radii = fitted(path.radii, clip.size);
    // An upright rectangle needs no layer: the bounds of each command can do the cutting. The
    // copied canvas still appends to the same list.
    if (radii == CornerRadii{} && transform_.isUpright()) {
        auto canvas = *this;
        canvas.clip_ = clip.bounds;
        drawing(canvas);
    } else if (auto commands = recorded(clip.bounds, drawing); !commands.empty()) {
        add(std::move(clip), draw::Layer{draw::Clip{radii}, std::move(commands)});
    }
}

// A NaN opacity fails both tests and draws nothing, like zero.
void Canvas::faded(double opacity, const Rect& rect, const Drawing& drawing) const {
    if (opacity >= 1)
        drawing(*this);
    else if (opacity > 0)
        layered(draw::Opacity{opacity}, rect, drawing);
}

void Canvas::layered(const draw::Effect& effect, const Rect& rect, const Drawing& drawing) const {
    // The effect spreads into the clip what lies as far beyond it.
    const int reach = spread(effect, transform_);
    auto canvas = *this;
    canvas.around_ = around_.grownBy(reach);
    auto commands = canvas.recorded(clip_.grownBy(reach), drawing);
    if (commands.empty()) return;

    auto layer = command(rect);
    // Content may stand outside `rect`, so the bounds come from what was drawn; `rect` gives only
    // the layer's place and size.
    layer.bounds = extent(commands).grownBy(reach).intersection(clip_);
    add(std::move(layer), draw::Layer{effect, std::move(commands)});
}

// Draws, and also returns the commands for a later `replay`. While recording, `clip_` is
// unlimited, so the returned ones are cut by `around_`, the clip really in force, while the
// recording keeps them whole.
std::vector<Command> Canvas::captured(const Drawing& drawing) const {
    auto commands = recorded(clip_, drawing);
    replay(commands);
    if (clip_.intersection(around_) == clip_) return commands;
    std::vector<Command> shown;
    for (const auto& command : commands) addPlaced(command, {}, around_, shown);
    return shown;
}

// Adds the commands as they are, neither moved nor cut, so they fit only where they were captured.
void Canvas::replay(const std::vector<Command>& commands) const {
    commands_->insert(commands_->end(), commands.begin(), commands.end());
}

void Canvas::record(Recording& recording, const Drawing& drawing) const {
    recording.drawn.commands.clear();
    recording.drawn.viewports.clear();
    recording.transform = transform_;
    recording.isShiftable = true;

    auto canvas = *this;
    canvas.list_ = &recording.drawn;
    canvas.commands_ = &recording.drawn.commands;
    // Nothing is cut while recording, since a later replay may show other parts. The true clip
    // lives on in `around_`.
    canvas.clip_ = everywhere;
    canvas.around_ = clip_.intersection(around_);
    canvas.isShiftable_ = &recording.isShiftable;
    drawing(canvas);

    // An outer recording contains the inner one's commands, so it can be shifted only if the inner
    // one can.
    if (isShiftable_) *isShiftable_ = *isShiftable_ && recording.isShiftable;
    replay(recording.drawn, {});
}

// On false nothing has been drawn, and the caller has to record afresh.
bool Canvas::replayed(const Recording& recording) const {
    constexpr double farthest = 1 << 28;
    const auto distance = transform_.origin - recording.transform.origin;
    // Snapping survives only whole shifts: an edge at 2.3 snaps to 2, and moved by 1 to 3, but
    // moved by 0.5 it would also snap to 3. The limit keeps the casts to int in range, and NaN
    // fails it.
    const auto isWhole = [](double pixels) { return std::abs(pixels) < farthest && pixels == std::round(pixels); };
    if (!recording.isShiftable || transform_.xAxis != recording.transform.xAxis || !isWhole(distance.x)
        || !isWhole(distance.y))
        return false;

    replay(recording.drawn, {int(distance.x), int(distance.y)});
    return true;
}

void Canvas::replay(const DisplayList& drawn, PixelOffset distance) const {
    for (const auto& command : drawn.commands) addPlaced(command, distance, clip_, *commands_);
    for (auto viewport : drawn.viewports) {
        viewport.bounds = viewport.bounds.movedBy(distance).intersection(clip_);
        // The origin moves but is not cut, as it may well lie outside the visible part.
        viewport.contentOrigin = {viewport.contentOrigin.x + distance.x, viewport.contentOrigin.y + distance.y};
        list_->viewports.push_back(viewport);
    }
}

void Canvas::markViewport(const void* scrollView, const Rect& rect, Point contentOrigin) const {
    const auto origin = transform_(contentOrigin);
    // Snapped just as `command` snaps corners, so that origins of two frames differ by whole
    // pixels.
    list_->viewports.push_back({scrollView, command(rect).bounds, {int(snapped(origin.x)), int(snapped(origin.y))}});
}

Command Canvas::command(const Rect& rect, double margin) const {
    Command command{.size = rect.size, .transform = {transform_.xAxis, transform_(rect.origin)}};
    if (transform_.isUpright()) {
        const auto end = transform_(Point{rect.maxX(), rect.maxY()});
        auto& start = command.transform.origin;
        start = {snapped(start.x), snapped(start.y)};
        // A hairline keeps one pixel.
        const auto length = [&](Axis axis) {
            // Measured between snapped edges, so that neighbours meet without a gap. At scale 1.5,
            // the spans 0 to 1 and 1 to 2 end at pixels 2 and 3: they become 2 and 1 pixels wide,
            // which the division turns back into points.
            return std::max(rect.size[axis] > 0 ? 1.0 : 0.0, snapped(end[axis]) - start[axis]) / transform_.xAxis.x;
        };
        command.size = {length(Axis::horizontal), length(Axis::vertical)};
    }
    const auto ink = covering(command.transform(Rect{{}, command.size}.inset(EdgeInsets::all(-margin))));
    command.bounds = ink.grownBy(transform_.isUpright() ? 0 : 1).intersection(clip_);
    // One tilted command is enough to bar the whole recording from `replayed`, even at distance
    // zero.
    if (isShiftable_ && !transform_.isUpright()) *isShiftable_ = false;
    return command;
}

void Canvas::add(Command command, draw::Content content) const {
    if (command.bounds.isEmpty()) return;
    command.content = std::move(content);
    commands_->push_back(std::move(command));
}

// Only the commands are diverted: `list_` stays, so a viewport marked inside a layer still reaches
// the frame or recording directly.
std::vector<Command> Canvas::recorded(PixelRect clip, const Drawing& drawing) const {
    std::vector<Command> commands;
    auto canvas = *this;
    canvas.commands_ = &commands;
    canvas.clip_ = clip;
    drawing(canvas);
    return commands;
}

} // namespace platform
