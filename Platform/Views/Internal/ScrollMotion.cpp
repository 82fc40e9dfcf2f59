/*
 * Computes a scroll offset along one axis, from 0 to a limit, under dragging, flinging, gliding
 * and bouncing. The input methods set offset and velocity; advance then moves them on in time,
 * coasting within the limits and springing back beyond them.
 */
#include "Platform/Views/Internal/ScrollMotion.h"

#include "Platform/Graphics/Geometry.h"

#include <cmath>

namespace platform {
namespace {

// A speed dies away over a distance of speed / friction, so a fling at 2200 runs on for 1000.
constexpr double flingFriction = 2.2;
constexpr double glideFriction = 16;
constexpr double springRate = 14;
constexpr double slowestSpeed = 8;
constexpr double fastestSpeed = 8000;
constexpr double fastestBounce = 2000;
constexpr double longestPull = 400;

} // namespace

double ScrollMotion::speed() const {
    return std::abs(velocity_);
}

double ScrollMotion::overshoot() const {
    return offset_ - std::clamp(offset_, 0.0, limit_);
}

void ScrollMotion::setLimit(double limit) {
    // A pull past the far end is kept when the limit shrinks: offset 1050 of 1000 becomes 850 of
    // 800.
    const double pull = nonNegative(overshoot());
    limit_ = nonNegative(limit);
    offset_ = std::min(offset_, limit_ + pull);
}

void ScrollMotion::hold() {
    isHeld_ = true;
    velocity_ = 0;
}

void ScrollMotion::drag(double distance) {
    const double before = overshoot();
    offset_ += bounded(distance);
    // Beyond an end the content follows the finger less and less.
    const double after = overshoot();
    // Only the part further out than before is damped, so moving back towards the end follows the
    // finger fully. From the end, a drag of 100 gives a pull of about 56, and no pull reaches
    // longestPull.
    const double base = before * after > 0 ? std::abs(before) : 0;
    if (const double further = std::abs(after) - base; further > 0) {
        const double pull = longestPull - (longestPull - base) * std::exp(-0.6 * further / longestPull);
        offset_ += std::copysign(pull, after) - after;
    }
}

void ScrollMotion::release(double velocity) {
    isHeld_ = false;
    // Let go beyond an end, the content springs back from rest instead of flying on.
    velocity_ = overshoot() == 0 ? std::clamp(bounded(velocity), -fastestSpeed, fastestSpeed) : 0;
    friction_ = flingFriction;
}

void ScrollMotion::jump(double distance) {
    offset_ = std::clamp(offset_ + bounded(distance), 0.0, limit_);
    velocity_ = 0;
}

void ScrollMotion::glide(double distance) {
    if (distance == 0 || limit_ == 0 || overshoot() * distance > 0) return;
    // What a running glide still has to go is added to the new distance, so two quick glides of
    // 100 travel 200.
    const double ahead = friction_ == glideFriction ? velocity_ / friction_ : 0;
    friction_ = glideFriction;
    velocity_ = (ahead + bounded(distance)) * friction_;
}

void ScrollMotion::advance(Seconds duration) {
    // Short steps notice the crossing of an end soon, even when a frame took long.
    constexpr double step = 1.0 / 240;
    for (double left = duration.count(); left > 0 && isMoving(); left -= step) {
        if (overshoot() == 0)
            coast(std::min(left, step));
        else
            springBack(std::min(left, step));
    }
}

void ScrollMotion::coast(double seconds) {
    // Below the slowest speed nothing is kept, and the line after covers the whole remaining
    // distance at once.
    const double kept = speed() < slowestSpeed ? 0 : std::exp(-friction_ * seconds);
    offset_ += velocity_ * (1 - kept) / friction_;
    velocity_ *= kept;
    if (overshoot() == 0) return;

    velocity_ = std::clamp(velocity_, -fastestBounce, fastestBounce);
    // A fast step may land far outside; the bounce starts at most 1 beyond the end, and the
    // velocity carries it out from there.
    offset_ = std::clamp(offset_, -1.0, limit_ + 1);
}

void ScrollMotion::springBack(double seconds) {
    const double from = overshoot();
    const double end = offset_ - from;
    // Exact solution of a critically damped spring, so the result does not depend on the length of
    // the steps.
    const double push = velocity_ + springRate * from;
    const double decay = std::exp(-springRate * seconds);
    const double to = (from + push * seconds) * decay;
    offset_ = end + to;
    velocity_ = (velocity_ - springRate * push * seconds) * decay;
    // The decay alone would never quite arrive, so the last bit is a jump to the end.
    if (std::abs(to) < 0.25 && speed() < slowestSpeed) {
        offset_ = end;
        velocity_ = 0;
    }
}

} // namespace platform
