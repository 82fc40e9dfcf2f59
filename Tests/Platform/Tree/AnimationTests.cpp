/*
 * Checks what animated changes look like at chosen moments. `change` shows a view with its flag
 * off and then turns the flag on; the test advances the host's clock by hand and reads frames or
 * pixels, so no result depends on real time. `settle` runs an animation to its end, and
 * `needsFrame` tells whether the host still has something to animate.
 */
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

// Linear, so that the share of time passed is the share of the way covered.
const auto oneSecond = Animation::linear(Seconds(1));

class Animations : public testing::Test {
protected:
    /// Shows `view(false)`, then `view(true)` within `animation`.
    void change(const std::function<View(bool)>& view, const std::optional<Animation>& animation = oneSecond) {
        const auto flag = Binding<bool>::variable(false);
        // Clears what an earlier call showed, since tests call this repeatedly on the same host.
        host.show({});
        host.show(Body{[=](Context&) { return cornered(view(flag.get())); }});
        // Without an animation here, only a modifier within the view can animate the change.
        if (animation)
            withAnimation(*animation, [&] { flag.set(true); });
        else
            flag.set(true);
        host.flush();
    }

    Rect frameOfA() const { return host.frame(imageNamed("a")); }

    const View a = block("a", 10, 10);
    OffscreenHost host{{}, {.size = {200, 200}}};
};

TEST_F(Animations, MoveOffsetsFramesAndNeighbours) {
    // The block moves down by 100 in three ways: by its own offset, as its neighbour grows, and as
    // a neighbour is inserted.
    const std::function<View(bool)> views[] = {
        [&](bool flag) { return a | offset({0, flag ? 100.0 : 0}); },
        [&](bool flag) { return VStack({.spacing = 0}, Color::red | frame({10, flag ? 100 : 0}), a); },
        [&](bool flag) { return VStack({.spacing = 0}, when(flag, Color::red | frame({10, 100})), a); },
    };
    for (const auto& view : views) {
        change(view);
        EXPECT_NEAR(frameOfA().minY(), 0, 1e-6);
        host.advance(Seconds(0.25));
        EXPECT_NEAR(frameOfA().minY(), 25, 1e-6);
        EXPECT_TRUE(host.settle());
        // Exact, unlike the checks on the way: the end value itself must be reached.
        EXPECT_EQ(frameOfA().minY(), 100);
        EXPECT_FALSE(host.needsFrame());
    }
}

TEST_F(Animations, CanBeBoundToAValueOrTurnedOff) {
    const auto moved = [&](bool flag) { return a | offset({0, flag ? 100.0 : 0}); };
    const auto spring = Animation::spring({.response = 0.5, .dampingFraction = 0.5});

    change([&](bool flag) { return moved(flag) | animation(spring, flag); }, std::nullopt);
    // A spring with these values is furthest past its target after about 0.29 seconds, by some 16
    // percent, hence 116.
    host.advance(Seconds(0.29));
    EXPECT_NEAR(frameOfA().minY(), 116, 1);

    // The bound value stays 0, so the spring never applies and the block jumps.
    change([&](bool flag) { return moved(flag) | animation(spring, 0); }, std::nullopt);
    EXPECT_EQ(frameOfA().minY(), 100);

    // Here the change does happen within `oneSecond`, and the modifier overrides it.
    change([&](bool flag) { return moved(flag) | animation(std::nullopt); });
    EXPECT_EQ(frameOfA().minY(), 100);
}

TEST_F(Animations, FadeViewsInAndOut) {
    for (const bool isAdded : {true, false}) {
        const auto fading = Color::black | opacityTransition();
        // With `isAdded` the view appears when the flag turns on; otherwise it is there first and
        // disappears.
        change([&](bool flag) { return ZStack(when(flag == isAdded, fading), Color::clear); });
        host.advance(Seconds(0.25));
        // Black over white: a quarter faded in leaves 0.75 of the white, a quarter faded out
        // leaves 0.25.
        EXPECT_NEAR(host.pixel({5, 5}).components.red, isAdded ? 0.75 : 0.25, 0.01);
        host.settle();
        EXPECT_EQ(host.pixel({5, 5}), isAdded ? Color::black : Color::white);
    }
}

TEST_F(Animations, RepeatWithAndWithoutReversal) {
    for (const auto& [autoreverses, expected] : {std::pair(false, 25), std::pair(true, 75)}) {
        change([&](bool flag) { return a | offset({0, flag ? 100.0 : 0}); }, oneSecond.repeatForever(autoreverses));
        // Three full runs and a quarter of the fourth, which goes backwards when reversing and so
        // is at 75.
        host.advance(Seconds(3.25));
        EXPECT_NEAR(frameOfA().minY(), expected, 1e-6);
    }
}

TEST_F(Animations, ThatWouldNeverEndArriveAtOnce) {
    for (const auto& animation : {Animation::linear(Seconds(std::nan(""))), Animation::easeInOut(Seconds(infinity)),
             Animation::spring({.response = infinity}), Animation::linear(Seconds(infinity)).repeatForever(true)}) {
        change([&](bool flag) { return a | offset({0, flag ? 100.0 : 0}); }, animation);
        // Checked without advancing the clock, so the change must already have arrived.
        EXPECT_EQ(frameOfA().minY(), 100);
        EXPECT_FALSE(host.needsFrame());
    }
}

TEST_F(Animations, ASpinnerRepaintsOnlyItselfAndOnlyInSight) {
    const auto view = [&](bool flag) {
        const auto spinner = Circle().trim(0, 0.3).stroke(Color::red, 2)
            | rotationEffect(degrees(flag ? 360 : 0))
            | frame({.width = 20, .height = 20});
        return ScrollView({.showsIndicators = false}, spinner, block("a", 200, 1000));
    };
    change(view, oneSecond.repeatForever(false));
    // Uses up the first full painting, so that the next call returns only what the animation
    // changed.
    host.paintFrame();
    host.advance(Seconds(0.1));
    const auto areas = host.paintFrame();
    ASSERT_EQ(areas.size(), 1U);
    EXPECT_LE(areas[0].area(), 40 * 40);

    // Scrolls the spinner, 20 high at the top, out of sight. It repeats forever, yet must no
    // longer ask for frames.
    host.drag({100, 150}, {0, -100});
    EXPECT_FALSE(host.needsFrame());
}

} // namespace
} // namespace platform
