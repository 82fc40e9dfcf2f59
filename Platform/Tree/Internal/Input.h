#pragma once

#include "Platform/Graphics/Geometry.h"

// What a box may be besides a box. Points are in the window's coordinates.

namespace platform {

class Box;

/// A box that answers taps.
class Control {
public:
    virtual void tap(Point point) = 0;
    /// While a finger rests on it that may still become a tap.
    virtual void setPressed(bool /*isPressed*/) {}
    /// Whether the next control around it gets the tap too.
    virtual bool sharesTaps() const { return false; }

protected:
    ~Control() = default;
};

/// A control that takes the drags that start on it sideways.
class Draggable {
public:
    virtual void beginDrag(Point /*start*/) {}
    virtual void dragTo(Point point) = 0;

protected:
    ~Draggable() = default;
};

/// A box whose content scrolls. Distances and velocities are those of the content.
class Scrollable {
public:
    virtual bool scrolls(Axis axis) const = 0;

    /// A finger has come down. Tells whether it stopped a fast motion.
    virtual bool hold() = 0;
    virtual void drag(Point distance) = 0;
    /// The finger has gone, at a velocity in points a second.
    virtual void release(Point velocity) = 0;

    /// Moves at once, within the limits.
    virtual void jump(Point distance) = 0;
    /// Moves smoothly.
    virtual void glide(Point distance) = 0;

protected:
    ~Scrollable() = default;
};

/// The innermost control that is `box` or holds it; a button counts together with the modifiers around it.
Box* controlAround(Box* box);

/// The innermost box that scrolls along `axis` and is `box` or holds it.
Box* scrollViewAround(Box* box, Axis axis);

} // namespace platform
