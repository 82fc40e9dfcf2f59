/*
 * Pointer input is played into views in an off-screen window, and the tests check which actions
 * were noted and where the content came to rest. The tap cases share one log, which `take()` has
 * to empty between cases. The scrolling tests get a window of their own from a fixture.
 */
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Taps, GoToTheInnermostControlThatNothingShields) {
    const Events events;
    const auto button = Button(events.note("button"), block("a", 20, 20));
    const auto gesture = onTapGesture(events.note("gesture"));
    const View slot = Body{[=](Context&) { return button; }};
    const struct {
        const char* rule;
        View view;
        Point fromCenter;
        std::vector<std::string> expected;
    } cases[] = {
        {"innermost", VStack(button) | padding(30) | gesture, {}, {"button"}},
        {"around it", VStack(button) | padding(30) | gesture, {25, 0}, {"gesture"}},
        {"a band", button | padding(10) | frame({.maxWidth = infinity}) | background(Color::red), {90, 0}, {"button"}},
        {"a page's frame is no band", slot | frame({.maxWidth = infinity}), {90, 0}, {}},
        {"disabled", VStack(button | disabled()) | disabled(false) | gesture, {}, {}},
        {"a fill shields", ZStack(button, Color::red), {}, {}},
        {"clear, outlines and space do not",
            ZStack(button, Color::clear, Circle().stroke(Color::red), VStack(Spacer()) | padding()), {}, {"button"}},
        {"a content shape does", ZStack(button, Color::clear | contentShape(Rectangle())), {}, {}},
        {"outside a clip", button | clipShape(Circle()), {9, 9}, {}},
        {"where it was moved to", button | offset({50, 0}) | scaleEffect(1.5), {85, 0}, {"button"}},
    };
    // Offsets count from (100, 100), the middle of the window. With 30 points of padding the
    // 20-point button sits in an 80-point stack, so 25 points out is past the button's 10 but
    // within the stack's 40. In the last case the button's centre lands at 50 × 1.5 = 75 with a
    // half width of 15, so 85 hits it.
    for (const auto& [rule, view, fromCenter, expected] : cases) {
        OffscreenHost(view, {.size = {200, 200}}).tapAt(Point{100, 100} + fromCenter);
        EXPECT_EQ(events.take(), expected) << rule;
    }
}

TEST(Taps, AimedAtAShieldedViewFail) {
    OffscreenHost host(ZStack(Button({}, Text("Buy")), Color::red));
    EXPECT_THROW(host.tap("Buy"), std::runtime_error);
}

class Scrolling : public testing::Test {
protected:
    Point position() const { return host.frame(imageNamed("a")).origin; }

    // `row` and `host` are initialized from the members above them, so this order must stay.
    const Events events;
    const View row = ScrollView({.axes = Axes::horizontal}, Button(events.note("tap"), block("a", 2000, 200)));
    OffscreenHost host{
        ScrollView({.onRefresh = events.note("refresh")}, row, block("b", 200, 5000)),
        {.size = {200, 400}},
    };
};

TEST_F(Scrolling, ADragMovesTheNearestViewOfItsDirectionAndIsNoTap) {
    host.drag({150, 150}, {-100, 10});
    host.drag({150, 150}, {10, -60});
    // Each drag counts along its main direction alone: the 10 points across it are dropped both
    // times.
    EXPECT_EQ(position(), (Point{-100, -60}));
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Scrolling, AFlingCoastsAndTheWheelGoesItsDistance) {
    host.wheel({100, 100}, {0, -90}, false);
    host.wheel({100, 100}, {0, -90}, false);
    host.settle();
    EXPECT_EQ(position().y, -180);

    host.fling({100, 300}, {0, -100});
    // The fling starts at -180 and the pointer moves 100, so anything past -280 is coasting.
    EXPECT_LT(position().y, -500);
    EXPECT_FALSE(host.needsFrame());
}

TEST_F(Scrolling, APullPastTheTopResistsRefreshesAndSpringsBack) {
    host.drag({100, 50}, {0, 40});
    EXPECT_THAT(events.take(), IsEmpty());

    host.pointerDown({100, 50});
    host.pointerMove({100, 250});
    host.flush();
    // The pointer went 200 points, and the position is read before the release lets the content
    // spring back.
    EXPECT_THAT(position().y, testing::AllOf(testing::Gt(60), testing::Lt(150)));

    host.pointerUp({100, 250});
    host.settle();
    EXPECT_EQ(position().y, 0);
    EXPECT_THAT(events.take(), ElementsAre("refresh"));
}

} // namespace
} // namespace platform
