#include "Platform/Rendering/Internal/Canvas.h"

namespace platform {
namespace {

/// Farther than any pixel of a surface.
constexpr PixelRect everywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

/// Keeps rounding errors from deciding on which side of half a pixel an edge falls.
constexpr double nudge = 1e-4;

double snapped(double pixels) {
    return std::floor(bounded(pixels) + 0.5 + nudge);
}

PixelRect covering(const Rect& rect) {
    const auto down = [](double pixels) { return int(std::floor(bounded(pixels) + nudge)); };
    const auto up = [](double pixels) { return int(std::ceil(bounded(pixels) - nudge)); };
    return {down(rect.minX()), down(rect.minY()), up(rect.maxX()), up(rect.maxY())};
}

CornerRadii fitted(CornerRadii radii, Size size) {
    for (auto& radius : radii) radius = std::min({nonNegative(radius), size.width / 2, size.height / 2});
    return radii;
}

/// How far an effect spreads its content, in points.
double spread(const draw::Effect& effect) {
    const auto* shadow = std::get_if<draw::Shadow>(&effect);
    return shadow ? 2 * shadow->radius + std::hypot(shadow->offset.x, shadow->offset.y) : 0;
}

void shift(Command& command, PixelOffset distance) {
    command.transform.origin = command.transform.origin + Point{double(distance.x), double(distance.y)};
    command.bounds = command.bounds.movedBy(distance);
    if (auto* layer = std::get_if<draw::Layer>(&command.content)) {
        for (auto& inner : layer->commands) shift(inner, distance);
    }
}

bool contains(PixelRect outer, PixelRect inner) {
    return inner.intersection(outer) == inner;
}

} // namespace

Canvas::Canvas(DisplayList& list, Size size, double scale)
    : list_(&list)
    , commands_(&list.commands)
    , transform_{.xAxis = {scale, 0}}
    , clip_(covering(transform_(Rect{{}, size})))
    , within_(everywhere) {}

bool Canvas::shows(const Rect& rect) const {
    const auto covered = covering(transform_(rect));
    const auto near = covered.grownBy(1);
    note(covered, near);
    return !near.intersection(clip_).isEmpty();
}

Size Canvas::pixelSize(Size size) const {
    const double scale = std::hypot(transform_.xAxis.x, transform_.xAxis.y);
    return {std::round(bounded(size.width * scale)), std::round(bounded(size.height * scale))};
}

void Canvas::fill(const Path& path, Color color) const {
    if (color.isClear() || path.rect.size.isEmpty()) return;
    auto fill = command(path.rect);
    const auto radii = fitted(path.radii, fill.size);
    add(std::move(fill), draw::Fill{radii, color});
}

void Canvas::stroke(const Path& path, Color color, StrokeStyle style, Trim trim) const {
    style.lineWidth = bounded(style.lineWidth);
    if (color.isClear() || style.lineWidth <= 0 || !(trim.from < trim.to)) return;
    auto stroke = command(path.rect, style.lineWidth / 2 + 1);
    const auto radii = fitted(path.radii, stroke.size);
    add(std::move(stroke), draw::Stroke{radii, color, style, trim});
}

void Canvas::drawText(std::shared_ptr<const TextBlock> block, Point origin, Color color) const {
    if (color.isClear() || block->size().isEmpty()) return;
    // Accents and overhangs stand outside the lines.
    constexpr double overhang = 4;
    auto glyphs = command({origin, block->size()}, overhang);
    glyphs.size = block->size();
    add(std::move(glyphs), draw::Glyphs{std::move(block), color});
}

void Canvas::draw(draw::Content content, const Rect& rect) const {
    if (!rect.size.isEmpty()) add(command(rect), std::move(content));
}

void Canvas::clipped(const Path& path, const Drawing& drawing) const {
    auto clip = unclipped(path.rect, 0);
    auto canvas = *this;
    canvas.within_ = within_.intersection(clip.bounds);
    clip.bounds = cut(clip.bounds);
    if (clip.bounds.isEmpty() || path.rect.size.isEmpty()) return;

    const auto radii = fitted(path.radii, clip.size);
    if (radii == CornerRadii{} && transform_.isUpright()) {
        canvas.clip_ = clip.bounds;
        drawing(canvas);
    } else if (auto commands = canvas.recorded(clip.bounds, drawing); !commands.empty()) {
        add(std::move(clip), draw::Layer{draw::Clip{radii}, std::move(commands)});
    }
}

void Canvas::faded(double opacity, const Rect& rect, const Drawing& drawing) const {
    if (opacity >= 1)
        drawing(*this);
    else if (opacity > 0)
        layered(draw::Opacity{opacity}, rect, drawing);
}

void Canvas::layered(const draw::Effect& effect, const Rect& rect, const Drawing& drawing) const {
    constexpr double widestSpread = 1000;
    const double scale = std::hypot(transform_.xAxis.x, transform_.xAxis.y);
    const int reach = int(std::ceil(std::min(widestSpread, nonNegative(spread(effect) * scale))));

    // The effect spreads what the clip decides inside by as much as it spreads the pixels.
    Reach inside;
    auto canvas = *this;
    canvas.reach_ = reach_ ? &inside : nullptr;
    canvas.within_ = within_.grownBy(reach);
    auto commands = canvas.recorded(clip_.grownBy(reach), drawing);
    join(inside, reach);
    if (commands.empty()) return;

    PixelRect extent;
    for (const auto& inner : commands) extent = extent.united(inner.bounds);
    auto layer = unclipped(rect, 0);
    layer.bounds = cut(extent.grownBy(reach));
    add(std::move(layer), draw::Layer{effect, std::move(commands)});
}

std::vector<Command> Canvas::captured(const Drawing& drawing) const {
    auto commands = recorded(clip_, drawing);
    replay(commands);
    return commands;
}

void Canvas::replay(const std::vector<Command>& commands) const {
    commands_->insert(commands_->end(), commands.begin(), commands.end());
}

void Canvas::record(Recording& recording, const Drawing& drawing) const {
    const auto first = std::ptrdiff_t(commands_->size());
    const auto firstViewport = std::ptrdiff_t(list_->viewports.size());
    Reach reach;
    auto canvas = *this;
    canvas.reach_ = &reach;
    canvas.within_ = everywhere;
    drawing(canvas);

    recording.commands.assign(commands_->begin() + first, commands_->end());
    recording.viewports.assign(list_->viewports.begin() + firstViewport, list_->viewports.end());
    recording.transform = transform_;
    recording.clip = clip_;
    recording.whole = reach.whole;
    recording.touched = reach.touched;
    recording.isShiftable = reach.isShiftable;
    note(reach.whole, reach.touched);
    if (reach_) reach_->isShiftable = reach_->isShiftable && reach.isShiftable;
}

bool Canvas::replayed(const Recording& recording) const {
    constexpr double farthest = 1 << 28;
    const auto distance = transform_.origin - recording.transform.origin;
    const auto isWhole = [](double pixels) { return std::abs(pixels) < farthest && pixels == std::round(pixels); };
    if (!recording.isShiftable || transform_.xAxis != recording.transform.xAxis || !isWhole(distance.x)
        || !isWhole(distance.y))
        return false;

    const PixelOffset by{int(distance.x), int(distance.y)};
    const auto whole = recording.whole.movedBy(by);
    const auto touched = recording.touched.movedBy(by);
    const auto then = recording.clip.movedBy(by);
    const bool isInside = contains(then, whole) && contains(clip_, whole);
    const bool isOutside = touched.intersection(then).isEmpty() && touched.intersection(clip_).isEmpty();
    if (!touched.isEmpty() && !isInside && !isOutside) return false;

    for (auto command : recording.commands) {
        shift(command, by);
        commands_->push_back(std::move(command));
    }
    for (auto viewport : recording.viewports) {
        viewport.bounds = viewport.bounds.movedBy(by);
        viewport.contentOrigin = {viewport.contentOrigin.x + by.x, viewport.contentOrigin.y + by.y};
        list_->viewports.push_back(viewport);
    }
    if (!touched.isEmpty()) note(whole, touched);
    return true;
}

void Canvas::markViewport(const void* scrollView, const Rect& rect, Point contentOrigin) const {
    const auto origin = transform_(contentOrigin);
    list_->viewports.push_back({scrollView, command(rect).bounds, {int(snapped(origin.x)), int(snapped(origin.y))}});
}

Command Canvas::command(const Rect& rect, double margin) const {
    auto command = unclipped(rect, margin);
    command.bounds = cut(command.bounds);
    return command;
}

Command Canvas::unclipped(const Rect& rect, double margin) const {
    Command command{.size = rect.size, .transform = {transform_.xAxis, transform_(rect.origin)}};
    if (transform_.isUpright()) {
        const auto end = transform_(Point{rect.maxX(), rect.maxY()});
        auto& start = command.transform.origin;
        start = {snapped(start.x), snapped(start.y)};
        // A hairline keeps one pixel.
        const auto length = [&](Axis axis) {
            return std::max(rect.size[axis] > 0 ? 1.0 : 0.0, snapped(end[axis]) - start[axis]) / transform_.xAxis.x;
        };
        command.size = {length(Axis::horizontal), length(Axis::vertical)};
    }
    const auto ink = covering(command.transform(Rect{{}, command.size}.inset(EdgeInsets::all(-margin))));
    command.bounds = ink.grownBy(transform_.isUpright() ? 0 : 1);
    if (reach_ && !transform_.isUpright()) reach_->isShiftable = false;
    return command;
}

PixelRect Canvas::cut(PixelRect pixels) const {
    note(pixels, pixels);
    return pixels.intersection(clip_);
}

void Canvas::note(PixelRect whole, PixelRect touched) const {
    if (!reach_) return;
    touched = touched.intersection(within_);
    whole = whole.intersection(within_);
    // Whatever the clip decides about is either whole or missed.
    if (whole.isEmpty()) whole = touched;
    reach_->whole = reach_->whole.united(whole);
    reach_->touched = reach_->touched.united(touched);
}

void Canvas::join(const Reach& inside, int grown) const {
    if (!reach_) return;
    if (!inside.touched.isEmpty()) {
        reach_->whole = reach_->whole.united(inside.whole.grownBy(grown));
        reach_->touched = reach_->touched.united(inside.touched.grownBy(grown));
    }
    reach_->isShiftable = reach_->isShiftable && inside.isShiftable;
}

void Canvas::add(Command command, draw::Content content) const {
    if (command.bounds.isEmpty()) return;
    command.content = std::move(content);
    commands_->push_back(std::move(command));
}

std::vector<Command> Canvas::recorded(PixelRect clip, const Drawing& drawing) const {
    std::vector<Command> commands;
    auto canvas = *this;
    canvas.commands_ = &commands;
    canvas.clip_ = clip;
    drawing(canvas);
    return commands;
}

} // namespace platform
