#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Graphics/Geometry.h"
#include "Platform/Tree/Internal/WeakRef.h"

#include <deque>
#include <vector>

namespace platform {

class Box;
class Tree;

/// Makes taps and scrolling of what one finger, or the mouse, does.
class PointerRouter {
public:
    explicit PointerRouter(Tree& tree)
        : tree_(tree) {}

    void down(Point point);
    void move(Point point);
    void up(Point point);
    void cancel();
    void wheel(Point point, Point distance, bool isPrecise);

    Box* boxAt(Point point) const;

private:
    struct Sample {
        Point point;
        Seconds time;
    };

    struct Touch {
        Point start;
        /// Null once the touch can no longer be a tap.
        WeakRef<Box> control;
        /// The scroll views under the finger, innermost first.
        std::vector<WeakRef<Box>> held;
        /// A scroll view or a `Draggable`.
        WeakRef<Box> dragged;
        bool isDragging = false;
        std::deque<Sample> trail;
    };

    void startDragging(Point distance);
    Point velocity() const;
    void finish(Point velocity);

    Tree& tree_;
    std::optional<Touch> touch_;
};

} // namespace platform
