#pragma once

#include "Platform/Foundation/MainQueue.h"

namespace platform {

/// The scroll offset along one axis, with its momentum and its pull beyond the ends.
class ScrollMotion {
public:
    double offset() const { return offset_; }
    double limit() const { return limit_; }
    double speed() const;
    bool isMoving() const { return !isHeld_ && (velocity_ != 0 || overshoot() != 0); }

    void setLimit(double limit);

    void hold();
    void drag(double distance);
    void release(double velocity);
    void jump(double distance);
    void glide(double distance);

    void advance(Seconds duration);

private:
    /// Negative before the start, positive after the end.
    double overshoot() const;
    void coast(double seconds);
    void springBack(double seconds);

    double offset_ = 0;
    double limit_ = 0;
    /// Points a second, and the rate at which they decay.
    double velocity_ = 0;
    double friction_ = 1;
    bool isHeld_ = false;
};

} // namespace platform
