/*
 * Turns elapsed time into progress along a curve, and holds the animation that is current while a
 * change runs. Time is first reduced to a share of one run, then folded back on a reversed run,
 * and only then shaped by the curve.
 */
#include "Platform/Tree/Animation.h"

#include "Platform/Tree/Internal/ScopedValue.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// A spring counts as settled once its swing has shrunk to e to the minus this.
constexpr double springDecay = 9;

std::optional<Animation> current;

double springProgress(double share, double damping) {
    const double decay = springDecay * share;
    if (damping >= 1) return 1 - std::exp(-decay) * (1 + decay);
    // The rate of swinging over that of decay. It would be 0 at a damping of 1, hence the separate
    // case above.
    const double ratio = std::sqrt(1 - damping * damping) / damping;
    return 1 - std::exp(-decay) * (std::cos(decay * ratio) + std::sin(decay * ratio) / ratio);
}

} // namespace

Animation::Animation(Curve curve, Seconds duration)
    : curve_(curve)
    , duration_(std::isfinite(duration.count()) ? duration : Seconds{}) {}

Animation Animation::spring(Spring spring) {
    // The lower limit keeps the division below from reaching zero.
    const double damping = std::min(1.0, std::max(0.05, spring.dampingFraction));
    // A response of 0.5 with a damping of 1 gives 4.5 / 6.28, about 0.72 seconds.
    Animation animation(Curve::spring, Seconds(springDecay * spring.response / (2 * std::numbers::pi * damping)));
    animation.damping_ = damping;
    return animation;
}

Animation Animation::repeatForever(bool autoreverses) const {
    auto animation = *this;
    // Without a duration it stays a single run, which is over at once, so that `progress` does not
    // divide by zero.
    animation.repeats_ = duration_ > Seconds{};
    animation.autoreverses_ = autoreverses;
    return animation;
}

double Animation::progress(Seconds elapsed) const {
    if (isOver(elapsed)) return 1;
    double share = std::fmod(elapsed / duration_, autoreverses_ ? 2 : 1);
    // With runs of 2 seconds, 3 seconds give 1.5, which folds to 0.5 on the way back.
    if (share > 1) share = 2 - share;
    switch (curve_) {
    case Curve::linear: return share;
    case Curve::easeInOut: return share * share * (3 - 2 * share);
    case Curve::spring: return springProgress(share, damping_);
    }
    return 1;
}

void withAnimation(const Animation& animation, const Action& change) {
    const ScopedValue scope(current, animation);
    if (change) change();
}

const std::optional<Animation>& currentAnimation() {
    return current;
}

} // namespace platform
