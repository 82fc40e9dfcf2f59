/*
 * Shows content through a clipped window and moves it by one `ScrollMotion` per axis. Input
 * arrives through `hold`, `drag`, `release`, `jump` and `glide`; the last four go through `move`,
 * which updates the motions and requests a tick. `tick` then advances them by the time passed and
 * requests another while something still moves. Scrolling changes only the transform used for
 * drawing, not the layout, and `arrange` sets how far each axis can go.
 */
#include "Platform/Views/ScrollView.h"

#include "Platform/Tree/Internal/Input.h"
#include "Platform/Tree/Internal/Wrapper.h"
#include "Platform/Views/Internal/ScrollMotion.h"

namespace platform {
namespace {

constexpr std::array bothAxes{Axis::horizontal, Axis::vertical};
constexpr double refreshPull = 56;
/// An indicator stays this long after the last motion, and fades towards the end.
constexpr Seconds indicatorLife{0.8};
constexpr Seconds indicatorFade{0.3};

class ScrollBox final : public WrapperBox, public Scrollable {
public:
    using Props = ScrollOptions;
    using WrapperBox::WrapperBox;

    void configure(const Props& props) {
        assign(options_.axes, props.axes);
        options_ = props;
    }

    // Along a scrolling axis the content is measured without a limit, but the box takes what it is
    // offered, and the content's length only if nothing is offered. Across, it takes the content's
    // size.
    Size measure(const Proposal& proposal) override {
        auto size = content().measure(contentProposal(proposal));
        for (const auto axis : bothAxes) {
            if (scrolls(axis)) size[axis] = proposal[axis].value_or(size[axis]);
        }
        return size;
    }

    bool scrolls(Axis axis) const override {
        return contains(options_.axes, axis == Axis::horizontal ? Axes::horizontal : Axes::vertical);
    }

    // Tells whether the content was moving faster than 150 points a second. The speeds are read
    // before the motions are held.
    bool hold() override {
        constexpr double fast = 150;
        const bool wasFast = std::ranges::any_of(motions_, [](const auto& motion) { return motion.speed() > fast; });
        for (auto& motion : motions_) motion.hold();
        return wasFast;
    }

    void drag(Point distance) override { move(&ScrollMotion::drag, distance); }
    void jump(Point distance) override { move(&ScrollMotion::jump, distance); }
    void glide(Point distance) override { move(&ScrollMotion::glide, distance); }

    void release(Point velocity) override {
        // The pull is judged before the motions are released, and the action runs after them. A
        // pull of 60 points refreshes, one of 50 does not.
        const bool refreshes = options_.onRefresh && pull() >= refreshPull;
        move(&ScrollMotion::release, velocity);
        if (refreshes) options_.onRefresh();
    }

    void tick() override {
        const auto now = tree().now();
        // Noted before advancing, so the step that brings the content to rest still counts as
        // motion for the indicators.
        if (isMoving()) lastMotion_ = now;
        for (auto& motion : motions_) motion.advance(now - lastTick_);
        lastTick_ = now;
        invalidateDrawing();
        if (isMoving()) tree().requestTick(*this);
    }

private:
    ScrollMotion& motion(Axis axis) { return motions_[std::size_t(axis)]; }
    const ScrollMotion& motion(Axis axis) const { return motions_[std::size_t(axis)]; }
    bool isMoving() const { return std::ranges::any_of(motions_, &ScrollMotion::isMoving); }
    // How far the content is pulled down from its top: an offset of -60 is a pull of 60, and the
    // value is negative once scrolled down.
    double pull() const { return -motion(Axis::vertical).offset(); }

    /// The offset runs against the content.
    void move(void (ScrollMotion::*how)(double), Point amount) {
        const auto now = MainQueue::shared().now();
        // After a rest the clock starts anew, or the first tick would advance the motion by all
        // the idle time.
        if (!isMoving()) lastTick_ = now;
        if (amount != Point{}) lastMotion_ = now;
        // An axis that doesn't scroll is still called, with 0, so that both motions go through the
        // same steps.
        for (const auto axis : bothAxes) (motion(axis).*how)(scrolls(axis) ? -amount[axis] : 0);
        invalidateDrawing();
        tree().requestTick(*this);
    }

    Proposal contentProposal(Proposal proposal) const {
        for (const auto axis : bothAxes) {
            if (scrolls(axis)) proposal[axis].reset();
        }
        return proposal;
    }

    void arrange(const Proposal& proposal) override {
        content().place({}, contentProposal(proposal));
        // Content of 1000 points in a box of 600 gives a limit of 400.
        for (const auto axis : bothAxes) motion(axis).setLimit(content().bounds().size[axis] - bounds().size[axis]);
    }

    /// By whole pixels, so that what is painted can be moved.
    Transform contentTransform() const override {
        const double scale = tree().window.scale;
        // At scale 2 an offset of 10.3 is 20.6 pixels, rounded to 21, and so shifts the content by
        // -10.5 points.
        const auto shift = [&](Axis axis) { return -std::round(motion(axis).offset() * scale) / scale; };
        return Transform::translation({shift(Axis::horizontal), shift(Axis::vertical)});
    }

    std::optional<Path> clip() const override { return Path{bounds()}; }
    bool isSolidAt(Point /*point*/) const override { return true; }

    void draw(const Canvas& canvas) override {
        canvas.clipped({bounds()}, [this](const Canvas& inside) {
            const auto transform = contentTransform();
            inside.markViewport(this, bounds(), transform.origin);
            // The ring is drawn before the content, which can cover it, and the indicators after
            // it, on top. Neither moves with the content's transform.
            if (options_.onRefresh) drawRefreshRing(inside);
            content().paint(inside.transformed(transform));
            if (options_.showsIndicators) drawIndicators(inside);
        });
    }

    void drawRefreshRing(const Canvas& canvas) const {
        constexpr double side = 22;
        // Without a pull the ring stands at -38, hidden above the top edge. It comes down with the
        // pull and stops at 18 once the pull reaches 56, where its stroke is also complete.
        const Rect ring{{bounds().center().x - side / 2, std::min(pull(), refreshPull) - side - 16}, {side, side}};
        const StrokeStyle style{.lineWidth = 2.5, .lineCap = LineCap::round};
        canvas.stroke(Path::roundedRect(ring, side), Color::gray, style, {0, std::min(1.0, pull() / refreshPull)});
    }

    void drawIndicators(const Canvas& canvas) {
        constexpr double thickness = 3;
        constexpr double margin = 2;
        constexpr double shortest = 32;
        // Stays at 1 or more for the first 0.5 seconds after the last motion, is 0.5 at 0.65
        // seconds, and reaches 0 at 0.8.
        const double opacity = lastMotion_ ? (indicatorLife - (tree().now() - *lastMotion_)) / indicatorFade : 0;
        if (opacity <= 0) return;
        // They fade as time goes by.
        invalidateDrawing();

        for (const auto axis : bothAxes) {
            const double limit = motion(axis).limit();
            if (limit <= 0) continue;
            const double visible = bounds().size[axis];
            const double track = visible - 2 * margin;
            Rect bar;
            // The bar's share of the track is the visible share of the content. With 600 visible
            // and a limit of 400, the track is 596 and the bar 596 × 600 / 1000 = 357.6.
            bar.size[axis] = std::max(shortest, track * visible / (visible + limit));
            bar.size[across(axis)] = thickness;
            // Clamped, so the bar stays in its track while the content is pulled beyond an end.
            bar.origin[axis] = margin + (track - bar.size[axis]) * std::clamp(motion(axis).offset() / limit, 0.0, 1.0);
            bar.origin[across(axis)] = bounds().size[across(axis)] - thickness - margin;
            canvas.fill(Path::roundedRect(bar, thickness), Color::black.opacity(0.35).opacity(opacity));
            tree().noteMotion(Motion::finite);
        }
    }

    ScrollOptions options_;
    // Indexed by the value of `Axis`.
    std::array<ScrollMotion, 2> motions_;
    Seconds lastTick_{};
    // Absent until the first motion, so no indicators show before it.
    std::optional<Seconds> lastMotion_;
};

} // namespace

View ScrollView(ScrollOptions options, Views children) {
    return Stack(Axis::vertical, {}, std::move(children)) | makeWrapper<ScrollBox>(std::move(options));
}

} // namespace platform
