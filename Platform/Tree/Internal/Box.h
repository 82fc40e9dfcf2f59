#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Rendering/Internal/Canvas.h"
#include "Platform/Tree/Internal/Animated.h"
#include "Platform/Tree/Internal/Element.h"
#include "Platform/Tree/Internal/Environment.h"
#include "Platform/Tree/Internal/Proposal.h"
#include "Platform/Tree/Internal/Tree.h"

namespace platform {

/// A rectangle that is measured, placed, drawn and touched. Its element owns it; parent and children only point.
class Box : public Referable {
public:
    explicit Box(Element& owner);
    virtual ~Box();

    Box* parent() const { return parent_; }
    /// Back to front.
    const Boxes& children() const { return children_; }
    void setChildren(Boxes children);

    bool isActive() const { return owner_.isActive(); }
    /// These two are called for a box that is a view of its own, not for a wrapper.
    virtual void activityChanged() {}
    virtual void environmentChanged() {}

    // Layout

    /// The size that the box takes when offered `proposal`.
    virtual Size measure(const Proposal& proposal) = 0;
    void place(Point origin, const Proposal& proposal);
    bool isPlaced() const { return isPlaced_; }
    bool needsLayout() const { return needsLayout_; }
    Rect bounds() const { return {{}, size_}; }

    /// In a stack, a spacer takes what the others leave, and a void takes no spacing.
    enum class Role { regular, spacer, voided };
    virtual Role role() const { return Role::regular; }
    /// The axis along which the children are stacked.
    virtual std::optional<Axis> stackAxis() const { return std::nullopt; }

    /// Called once before the next layout, after `Tree::requestTick`.
    virtual void tick() {}
    /// Called after each layout, once `Tree::addFollower` was asked: for boxes that care where they are on screen.
    virtual void follow() {}

    // Coordinates

    /// From this box's coordinates to those of `ancestor`, or of the window.
    Transform transformTo(const Box* ancestor = nullptr) const;
    Rect frameInWindow() const { return transformTo()(bounds()); }
    /// The part of `frameInWindow` that no clip hides.
    Rect visibleFrame() const;

    // Drawing and input

    void paint(const Canvas& parentCanvas);
    /// For drawing that changes without a rebuild or relayout: the box and those around it draw afresh.
    void invalidateDrawing();
    /// Has the box keep what it draws, and draw that again, shifted, while nothing in it changes and it only moves by
    /// whole pixels.
    void keepRecording();
    /// The foremost box that is solid at `point`, which is in the coordinates of the parent's content.
    virtual Box* hitTest(Point point);

    /// What tests find the box by.
    virtual std::string_view text() const { return {}; }
    virtual std::string_view imageName() const { return {}; }

protected:
    Element& owner() const { return owner_; }
    Tree& tree() const { return owner_.tree(); }
    const Environment& environment() const { return owner_.environment(); }

    /// Places the children. `bounds()` is already the answer to `proposal`.
    virtual void arrange(const Proposal& /*proposal*/) {}
    void placeChild(Box& child, const Proposal& proposal, Alignment alignment = center) const;
    void invalidateLayout() { invalidateLayout(tree().animation); }
    void invalidateLayout(const std::optional<Animation>& animation);
    /// For state that the box draws from and that changed on its own: has a frame draw the box afresh.
    void redraw() {
        invalidateDrawing();
        tree().requestFrame();
    }

    /// Sets a field on which the layout depends.
    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidateLayout();
    }

    /// Keeps the sizes that `compute` gives until the layout is invalidated.
    template <class Compute>
    Size cached(const Proposal& proposal, const Compute& compute) {
        if (const auto size = cachedSize(proposal)) return *size;
        return remember(proposal, compute());
    }

    /// Moves to `target` with the animation of the update under way.
    template <class T>
    void animate(Animated<T>& value, T target) const {
        const auto animation = isPlaced_ ? tree().animation : std::nullopt;
        if (animation && target != value.target()) tree().noteStart(*animation);
        value.set(target, animation, tree().now());
    }

    /// Draws afresh while `value` moves, and has frames drawn while it moves without end and the box is in sight.
    template <class T>
    void keepDrawing(const Animated<T>& value, const Canvas& canvas) {
        if (value.motion(tree().now()) == Motion::none) return;
        invalidateDrawing();
        if (canvas.shows(bounds())) tree().noteMotion(Motion::endless);
    }

    /// Draws the children, unless overridden.
    virtual void draw(const Canvas& canvas);
    /// From the children's coordinates to this box's.
    virtual Transform contentTransform() const { return {}; }
    /// Nothing inside is seen or touched beyond it.
    virtual std::optional<Path> clip() const { return std::nullopt; }
    /// Whether the box takes a touch at `point`, within its bounds, and shields what lies behind.
    virtual bool isSolidAt(Point /*point*/) const { return false; }
    /// In the coordinates of the parent's content, as it is seen now.
    Point position() const;

private:
    struct Measurement {
        Proposal proposal;
        Size size;
    };

    /// Only boxes that have slid or faded in have one.
    struct Transition {
        Animated<Point> shift;
        Animated<double> opacity{1};
    };

    std::optional<Size> cachedSize(const Proposal& proposal) const;
    Size remember(const Proposal& proposal, Size size);
    Transition& transition();
    void leaveParent();
    void drawMoving(const Canvas& canvas);

    Element& owner_;
    Box* parent_ = nullptr;
    Boxes children_;
    std::vector<Measurement> measurements_;
    std::unique_ptr<Transition> transition_;
    std::unique_ptr<Recording> recording_;
    Proposal proposal_;
    Point origin_;
    Size size_;
    bool isPlaced_ = false;
    bool needsLayout_ = true;
    bool slidesChildren_ = false;
    /// Since the recording was made.
    bool drawingChanged_ = true;
};

} // namespace platform
