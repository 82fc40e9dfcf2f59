/*
 * Draws a faint full ring under an arc of 0.3 of the circle, which a state flag turns from 0 to
 * 360 degrees every half second.
 */
#include "TavloiOSSDK/Kit/ProgressLoader.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI.h"

namespace tavlo {

View ProgressLoader::body(Context& context) const {
    const auto isAnimating = context.state(false);
    const auto startTurning = [isAnimating] {
        withAnimation(Animation::linear(Seconds(0.5)).repeatForever(false), [&] { isAnimating.set(true); });
    };

    constexpr double lineWidth = 8;
    const auto track = Circle().stroke({.lineWidth = lineWidth})
        | opacity(0.3)
        | foregroundColor(color_);
    // The flag is set in a later pass of the main queue, so the arc is in place at 0 degrees
    // before the animation starts.
    const auto arc = Circle().trim(0, 0.3).stroke({lineWidth, LineCap::round, LineJoin::round})
        | foregroundColor(color_)
        | rotationEffect(degrees(isAnimating.get() ? 360 : 0))
        | onAppear([startTurning] { MainQueue::shared().async(startTurning); });
    return ZStack(track, arc) | squareFrame(size_);
}

} // namespace tavlo
