/*
 * Lays out a tree of boxes, draws it and finds the box under a point. Invalidation climbs from a
 * box to the root and sets flags; place() and paint() come back down and skip what the flags show
 * to be unchanged. A slide or fade is kept apart from the layout: origin_ is the final place at
 * once, while position() adds what is left of the slide, and drawing and hit testing both go by
 * that.
 */
#include "Platform/Tree/Internal/Box.h"

namespace platform {
namespace {

constexpr std::size_t mostMeasurements = 24;

Size placeable(Size size) {
    return {bounded(nonNegative(size.width)), bounded(nonNegative(size.height))};
}

} // namespace

Box::Box(Element& owner)
    : owner_(owner) {
    ++tree().boxCount;
}

Box::~Box() {
    // The children belong to their elements and may outlive this box, so they must not keep a
    // pointer to it.
    for (auto* child : children_) child->parent_ = nullptr;
    leaveParent();
    --tree().boxCount;
}

void Box::setChildren(Boxes children) {
    if (children == children_) return;
    for (auto* child : children) {
        // Takes the child out of its former parent's list. After this, parent_ is either this box
        // or null, and null marks a newcomer in the test below.
        if (child->parent_ != this) child->leaveParent();
        if (const auto& animation = tree().animation; animation && isPlaced_ && !child->isPlaced_ && !child->parent_) {
            // The opacity's target is 1, so a distance of -1 starts the newcomer at 1 - 1 = 0 and
            // lets it rise to 1.
            child->transition().opacity.displace(-1, *animation, tree().now());
            tree().noteStart(*animation);
        }
    }
    // Old children are released before the new ones are claimed. The other way round, a child in
    // both lists would end up without a parent.
    for (auto* child : children_) child->parent_ = nullptr;
    children_ = std::move(children);
    for (auto* child : children_) child->parent_ = this;
    invalidateLayout();
}

void Box::leaveParent() {
    if (auto* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, this);
        parent->invalidateLayout();
    }
}

void Box::place(Point origin, const Proposal& proposal) {
    origin = {bounded(origin.x), bounded(origin.y)};
    // Slides only a box that already had a place, and only if the parent's layout was invalidated
    // with an animation. Going from x = 10 to x = 50 gives a shift of -40, so the box is first
    // seen at 10 still.
    if (isPlaced_ && origin != origin_ && parent_ && parent_->slidesChildren_ && tree().layoutAnimation) {
        transition().shift.displace(origin_ - origin, *tree().layoutAnimation, tree().now());
        tree().noteStart(*tree().layoutAnimation);
    }
    if (origin != origin_ && parent_) parent_->invalidateDrawing();
    origin_ = origin;
    // With the same offer and a valid layout, the size and everything below stand; only the origin
    // has changed.
    if (!needsLayout_ && proposal == proposal_) return;

    invalidateDrawing();
    proposal_ = proposal;
    // Must come before arrange(), which reads bounds() and aligns children within size_.
    size_ = placeable(measure(proposal));
    needsLayout_ = false;
    arrange(proposal);
    isPlaced_ = true;
    // Cleared last, because the children read this flag in their own place() while arrange() runs.
    slidesChildren_ = false;
}

void Box::placeChild(Box& child, const Proposal& proposal, Alignment alignment) const {
    // The child is measured here to align it and again in its place(), so a costly measure()
    // should go through cached().
    child.place(alignment.origin(placeable(child.measure(proposal)), size_), proposal);
}

void Box::invalidateLayout(const std::optional<Animation>& animation) {
    if (animation) tree().layoutAnimation = animation;
    for (auto* box = this; box; box = box->parent_) {
        box->measurements_.clear();
        box->needsLayout_ = true;
        // Adds to the flag, so a later change without animation does not cancel a slide already
        // asked for.
        box->slidesChildren_ |= animation.has_value();
    }
}

std::optional<Size> Box::cachedSize(const Proposal& proposal) const {
    for (const auto& measurement : measurements_) {
        if (measurement.proposal == proposal) return measurement.size;
    }
    return std::nullopt;
}

Size Box::remember(const Proposal& proposal, Size size) {
    // A full list is emptied rather than trimmed: the 25th proposal starts a new one.
    if (measurements_.size() == mostMeasurements) measurements_.clear();
    measurements_.reserve(4);
    measurements_.push_back({proposal, size});
    return size;
}

Box::Transition& Box::transition() {
    if (!transition_) transition_ = std::make_unique<Transition>();
    return *transition_;
}

Point Box::position() const {
    return transition_ ? origin_ + transition_->shift.at(tree().now()) : origin_;
}

Transform Box::transformTo(const Box* ancestor) const {
    Transform transform;
    for (const auto* box = this; box && box != ancestor; box = box->parent_) {
        transform.origin = transform.origin + box->position();
        // The origin is in the parent's content by now; the parent's content transform, such as a
        // scroll offset, takes it on to the parent's own coordinates.
        if (box->parent_) transform = box->parent_->contentTransform() * transform;
    }
    return transform;
}

Rect Box::visibleFrame() const {
    auto frame = frameInWindow().intersection({{}, tree().window.size});
    for (const auto* box = parent_; box; box = box->parent_) {
        if (const auto path = box->clip()) frame = frame.intersection(box->transformTo()(path->rect));
    }
    return frame;
}

void Box::paint(const Canvas& parentCanvas) {
    if (!isPlaced_ || !isActive()) return;
    const auto canvas = parentCanvas.translated(position());
    if (!recording_) return drawMoving(canvas);
    // Cleared first, so that what changes while the box draws has it draw afresh next time.
    if (!std::exchange(drawingChanged_, false) && canvas.replayed(*recording_)) return;
    canvas.record(*recording_, [this](const Canvas& inside) { drawMoving(inside); });
}

void Box::invalidateDrawing() {
    // Goes all the way up, since the recording of an outer box contains what this one drew.
    for (auto* box = this; box; box = box->parent_) box->drawingChanged_ = true;
}

void Box::keepRecording() {
    if (!recording_) recording_ = std::make_unique<Recording>();
}

void Box::drawMoving(const Canvas& canvas) {
    if (!transition_) return draw(canvas);

    // Marks the drawing as changed while something moves. This happens after paint() has cleared
    // the mark, so the next frame does not replay a recording made in mid-motion.
    keepDrawing(transition_->shift, canvas);
    keepDrawing(transition_->opacity, canvas);
    canvas.faded(transition_->opacity.at(tree().now()), bounds(), [this](const Canvas& layer) { draw(layer); });
}

void Box::draw(const Canvas& canvas) {
    for (auto* child : children_) child->paint(canvas);
}

Box* Box::hitTest(Point point) {
    if (!isPlaced_ || !isActive()) return nullptr;
    point = point - position();
    if (const auto path = clip(); path && !path->contains(point)) return nullptr;

    const auto inContent = contentTransform().inverted()(point);
    // Children are kept back to front, so the search runs backwards and the foremost hit wins; the
    // box itself comes last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (auto* hit = (*child)->hitTest(inContent)) return hit;
    }
    return bounds().contains(point) && isSolidAt(point) ? this : nullptr;
}

} // namespace platform
