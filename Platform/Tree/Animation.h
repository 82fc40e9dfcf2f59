#pragma once

#include "Platform/Foundation/MainQueue.h"

namespace platform {

/// How a change unfolds in time.
class PLATFORM_API Animation {
public:
    struct Spring {
        /// The period of the undamped spring, in seconds.
        double response = 0.5;
        /// 1 just avoids overshooting.
        double dampingFraction = 1;
    };

    static Animation standard() { return easeInOut(Seconds(0.35)); }
    static Animation linear(Seconds duration) { return {Curve::linear, duration}; }
    static Animation easeInOut(Seconds duration) { return {Curve::easeInOut, duration}; }
    static Animation spring(Spring spring);

    Animation repeatForever(bool autoreverses) const;

    /// Of one run.
    Seconds duration() const { return duration_; }
    bool isEndless() const { return repeats_; }
    bool isOver(Seconds elapsed) const { return !repeats_ && elapsed >= duration_; }
    /// From 0 to 1; a spring may overshoot.
    double progress(Seconds elapsed) const;

private:
    enum class Curve { linear, easeInOut, spring };

    /// A duration that is not finite counts as none, so that the change still arrives.
    Animation(Curve curve, Seconds duration);

    Curve curve_;
    Seconds duration_;
    double damping_ = 1;
    bool repeats_ = false;
    bool autoreverses_ = false;
};

/// Animates what the writes made in `change` do to the screen: frames, offsets, turns, scales and opacities move to
/// their new values, new views fade in, and their neighbours slide.
PLATFORM_API void withAnimation(const Animation& animation, const Action& change);

inline void withAnimation(const Action& change) {
    withAnimation(Animation::standard(), change);
}

/// The animation of the innermost `withAnimation` under way.
PLATFORM_API const std::optional<Animation>& currentAnimation();

} // namespace platform
