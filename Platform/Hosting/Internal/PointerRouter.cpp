/*
 * Follows one touch from `down` to `up` or `cancel` and decides whether it is a tap or a drag. It
 * begins as a possible tap on the pressed control and holds the scroll views under it. Once it has
 * moved as far as the slop, the control is let go and a draggable control or a scroll view follows
 * the finger instead. `finish` ends every touch, and the wheel works without one.
 */
#include "Platform/Hosting/Internal/PointerRouter.h"

#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/Focus.h"
#include "Platform/Tree/Internal/Input.h"

namespace platform {
namespace {

/// A finger that has moved this far is dragging.
constexpr double slop = 8;
/// The stretch of a drag that gives its final velocity.
constexpr Seconds trailLength{0.1};

template <class Role>
Role* as(const WeakRef<Box>& ref) {
    return dynamic_cast<Role*>(ref.get());
}

// A tie counts as vertical.
Axis mainAxis(Point distance) {
    return std::abs(distance.x) > std::abs(distance.y) ? Axis::horizontal : Axis::vertical;
}

/// The control that `control` shares its taps with, if any.
Box* partnerOf(Box& control) {
    // The reference cast throws for a box that is not a control, so callers must pass one.
    if (!dynamic_cast<Control&>(control).sharesTaps()) return nullptr;
    for (auto* box = control.parent(); box; box = box->parent()) {
        if (dynamic_cast<Control*>(box)) return box;
    }
    return nullptr;
}

} // namespace

Box* PointerRouter::boxAt(Point point) const {
    auto* root = tree_.rootBox();
    return root ? root->hitTest(point) : nullptr;
}

void PointerRouter::down(Point point) {
    // A touch still under way is ended first, so that its control and scroll views are let go.
    cancel();
    touch_ = Touch{.start = point, .trail = {{point, MainQueue::shared().now()}}};

    auto* hit = boxAt(point);
    bool stopsScrolling = false;
    for (auto* box = hit; box; box = box->parent()) {
        if (auto* view = dynamic_cast<Scrollable*>(box)) {
            // `|=` does not short-circuit, so outer scroll views are held even after an inner one
            // has returned true. If one did, the touch gets no control and cannot tap.
            stopsScrolling |= view->hold();
            touch_->held.emplace_back(box);
        }
    }
    if (!stopsScrolling) touch_->control = controlAround(hit);
    if (auto* control = as<Control>(touch_->control)) control->setPressed(true);
}

void PointerRouter::move(Point point) {
    if (!touch_) return;
    if (!touch_->isDragging) {
        const auto distance = point - touch_->start;
        // (5, 6) is about 7.8 away and still a tap; (6, 6) is about 8.5 and drags.
        if (std::hypot(distance.x, distance.y) < slop) return;
        startDragging(distance);
    }

    auto& trail = touch_->trail;
    // Moves within the slop are not recorded, so the first step covers the whole way from the
    // start and the content catches up with the finger.
    if (auto* view = as<Scrollable>(touch_->dragged)) view->drag(point - trail.back().point);
    if (auto* control = as<Draggable>(touch_->dragged)) control->dragTo(point);
    // Added after the drag, which needs the previous point. The trimming below stops at this
    // sample at the latest, so the trail is never empty, as `velocity` requires.
    trail.push_back({point, MainQueue::shared().now()});
    while (trail.back().time - trail.front().time > trailLength) trail.pop_front();
}

void PointerRouter::up(Point point) {
    // A last jump beyond the slop thus ends as a drag, not a tap.
    move(point);
    if (!touch_) return;
    auto* box = touch_->control.get();
    // Also reached when the touch only stopped a scroll view, since it then has no control.
    if (!box && !touch_->isDragging) setFocusedBox(nullptr);
    // Comes before the tap, so that its handler finds the control released and no touch under way.
    finish(velocity());
    if (!box || !box->isActive()) return;

    // Looked up before the first tap, which may change the tree, and kept as a weak reference for
    // that reason.
    const WeakRef partner = partnerOf(*box);
    dynamic_cast<Control&>(*box).tap(point);
    if (auto* control = as<Control>(partner)) control->tap(point);
}

void PointerRouter::cancel() {
    if (touch_) finish({});
}

void PointerRouter::wheel(Point point, Point distance, bool isPrecise) {
    auto* hit = boxAt(point);
    if (auto* view = as<Scrollable>(scrollViewAround(hit, mainAxis(distance)))) {
        if (isPrecise)
            view->jump(distance);
        else
            view->glide(distance);
    }
}

void PointerRouter::startDragging(Point distance) {
    touch_->isDragging = true;
    // Without a control, `up` can no longer tap.
    const auto pressed = std::exchange(touch_->control, {});
    if (auto* control = as<Control>(pressed)) control->setPressed(false);

    if (auto* control = as<Draggable>(pressed); control && mainAxis(distance) == Axis::horizontal) {
        touch_->dragged = pressed;
        control->beginDrag(touch_->start);
    } else if (!touch_->held.empty()) {
        // The search starts at the innermost held view. With none held, nothing follows the
        // finger.
        touch_->dragged = scrollViewAround(touch_->held.front().get(), mainAxis(distance));
    }
}

// In points per second: 30 points in 0.1 seconds give 300. After a pause longer than the trail
// only the newest sample is left, and the result is 0.
Point PointerRouter::velocity() const {
    const auto& first = touch_->trail.front();
    const auto& last = touch_->trail.back();
    const double seconds = (last.time - first.time).count();
    return seconds > 0 ? (last.point - first.point) * (1 / seconds) : Point{};
}

void PointerRouter::finish(Point velocity) {
    // Emptied before the callbacks run. The caller must make sure that there is a touch.
    const auto touch = *std::exchange(touch_, std::nullopt);
    if (auto* control = as<Control>(touch.control)) control->setPressed(false);
    for (const auto& held : touch.held) {
        if (auto* view = as<Scrollable>(held)) view->release(held.get() == touch.dragged.get() ? velocity : Point{});
    }
}

} // namespace platform
