/*
 * Checks delayed actions and the loader's rotation on a clock that moves only when a test advances
 * it, so the expected times are exact and nobody waits.
 */
#include "TavloiOSSDK/Kit/Internal/DelayedAction.h"
#include "TavloiOSSDK/Kit/ProgressLoader.h"
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using Timing = KitTest;

TEST_F(Timing, ADelayedActionRunsOnceOnTimeUnlessItIsCancelled) {
    // The returned handle is dropped here and in the next line, and both actions still run. Even a
    // delay of 0 waits for the queue to advance.
    performAfterDelay(Seconds(0), noting("soon"));
    performAfterDelay(Seconds(1), noting("later"));
    auto cancelled = performAfterDelay(Seconds(1), noting("never"));
    EXPECT_THAT(script.takeCalls(), testing::IsEmpty());

    MainQueue::shared().advance(Seconds(0.9));
    EXPECT_THAT(script.takeCalls(), testing::ElementsAre("soon"));
    cancelled.cancel();
    // Cancelling twice must do no harm.
    cancelled.cancel();
    MainQueue::shared().advance(Seconds(10));
    EXPECT_THAT(script.takeCalls(), testing::ElementsAre("later"));
}

/// The corners of the ring, clockwise from the bottom right, that the arc covers.
std::vector<int> cornersUnderTheArc(OffscreenHost& host) {
    std::vector<int> corners;
    for (int corner = 0; corner < 4; ++corner) {
        // Gives 45, 135, 225 and 315 degrees. As y grows downwards, 45 degrees is the bottom right
        // and the corners follow clockwise.
        const auto angle = degrees(45 + 90 * corner).radians;
        const auto point = Point{195, 422} + Point{std::cos(angle), std::sin(angle)} * 30;
        if (host.pixel(point) == Color::blue) corners.push_back(corner);
    }
    return corners;
}

TEST_F(Timing, TheLoaderTurnsTwiceASecondAlsoAfterItWasCovered) {
    const View loader = ProgressLoader(Color::blue);
    OffscreenHost host(loader | covered(false));
    for (int quarter = 0; quarter < 8; ++quarter) {
        // Each step of 0.125 seconds is a quarter turn at two turns a second, so the arc moves on
        // by one corner and eight steps make two turns.
        EXPECT_THAT(cornersUnderTheArc(host), testing::ElementsAre(quarter % 4));
        host.advance(Seconds(0.125));
    }

    host.show(loader | covered(true));
    host.advance(Seconds(1));
    host.show(loader | covered(false));
    // The angle after uncovering is left open. A quarter of a second is half a turn, so a running
    // loader must have left its corner.
    const auto before = cornersUnderTheArc(host);
    host.advance(Seconds(0.25));
    EXPECT_NE(cornersUnderTheArc(host), before);
}

} // namespace
} // namespace tavlo
