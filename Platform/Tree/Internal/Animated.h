#pragma once

#include "Platform/Tree/Animation.h"

#include <algorithm>
#include <vector>

namespace platform {

/// Whether something moves, in ascending order of how much it matters to those who wait for rest.
enum class Motion { none, endless, finite };

/// A number or a point on its way to a target. Animations add up, so that a new target never jolts one under way.
template <class T>
class Animated {
public:
    explicit Animated(T value = {})
        : target_(value) {}

    const T& target() const { return target_; }

    /// Jumps when there is no animation.
    void set(T target, const std::optional<Animation>& animation, Seconds now) {
        if (target == target_) return;
        if (animation)
            displace(target_ - target, *animation, now);
        else
            legs_.clear();
        target_ = target;
    }

    /// Puts the value `distance` off its course, and brings it back.
    void displace(T distance, const Animation& animation, Seconds now) {
        std::erase_if(legs_, [&](const Leg& leg) { return leg.animation.isOver(now - leg.start); });
        legs_.push_back({distance, animation, now});
    }

    T at(Seconds now) const {
        T value = target_;
        for (const auto& leg : legs_) value = value + leg.distance * (1 - leg.animation.progress(now - leg.start));
        return value;
    }

    Motion motion(Seconds now) const {
        auto motion = Motion::none;
        for (const auto& leg : legs_) {
            if (leg.animation.isOver(now - leg.start)) continue;
            motion = std::max(motion, leg.animation.isEndless() ? Motion::endless : Motion::finite);
        }
        return motion;
    }

private:
    struct Leg {
        T distance;
        Animation animation;
        Seconds start;
    };

    T target_;
    std::vector<Leg> legs_;
};

} // namespace platform
