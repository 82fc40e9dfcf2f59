/*
 * Taps the plus and minus images of steppers and counters in an offscreen host, then compares
 * texts, pixels and noted calls. The number is held in three ways: a stepper writes to a binding,
 * the counter view keeps its own count, and the guest counter merely reports the number asked for.
 * takeCalls also empties the list, so a check covers what was noted since the last take.
 */
#include "TavloUIiOSSDK/Kit/Counters.h"
#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using Counters = KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

/// One tap for each sign of `steps`, such as "++-".
void step(OffscreenHost& host, std::string_view steps) {
    // The frame is looked up anew for each tap, so the button is still hit if the previous step
    // moved it.
    for (const char sign : steps) host.tapAt(host.frame(imageNamed(sign == '+' ? "tavloPlus" : "tavloMinus")).center());
}

TEST_F(Counters, AStepperNeverMovesFurtherOutOfItsBounds) {
    // A start outside 1 to 10 is not pulled inside; a step is refused only where it would lead
    // further out. From -1, minus does nothing and plus gives 0, still below the minimum; from 12,
    // plus does nothing and minus gives 11.
    const struct {
        std::int64_t start;
        const char* steps;
        std::int64_t end;
    } cases[] = {{5, "++-", 6}, {2, "--", 1}, {9, "++", 10}, {-1, "-+", 0}, {12, "+-", 11}};
    for (const auto& each : cases) {
        const auto value = Binding<std::int64_t>::variable(each.start);
        OffscreenHost host(TavloStepper{.value = value, .caption = "Guests", .minValue = 1, .maxValue = 10});
        step(host, each.steps);
        EXPECT_EQ(value.get(), each.end);
        EXPECT_THAT(host.texts(), ElementsAre("Guests", "*", std::to_string(each.end)));
    }
}

TEST_F(Counters, ACollapsedStepperIsOutlinedUntilANumberIsChosen) {
    const auto value = Binding<std::int64_t>::variable(4);
    OffscreenHost host(TavloStepperCollapsed{value, tavloIcon(TavloIcons::guests), 3, 5}, {.scale = 2});
    const auto isOutlined = [&] { return host.pixel({0, 422}) == tavloColor(TavloColor::primary); };
    EXPECT_FALSE(isOutlined());

    host.tap("4");
    EXPECT_THAT(host.texts(), ElementsAre("4", "3", "4", "5"));
    EXPECT_TRUE(isOutlined());

    host.tap("5");
    EXPECT_EQ(value.get(), 5);
    EXPECT_THAT(host.texts(), ElementsAre("5"));
    EXPECT_FALSE(isOutlined());
}

TEST_F(Counters, TheCounterViewKeepsItsOwnCountWithinItsBounds) {
    script.setText("counter.persons", "p.");
    TavloCounterView counter{.count = 2, .minValue = 1, .maxValue = 3, .onCounterChanged = noting("count")};
    OffscreenHost host(counter);
    // From 2: down to 1, refused, up to 2, up to 3, refused. A refused step makes no call, so five
    // taps leave three notes.
    step(host, "--+++");
    EXPECT_THAT(script.takeCalls(), ElementsAre("count(1)", "count(2)", "count(3)"));
    EXPECT_THAT(host.texts(), ElementsAre("3 p."));

    counter.count = 1;
    counter.lightMode = true;
    // Showing the view again with a count of 1 does not reset it: the 3 reached by tapping stays,
    // and light mode drops the unit text.
    host.show(counter);
    EXPECT_THAT(host.texts(), ElementsAre("3 "));
}

TEST_F(Counters, TheLongestCountFitsOnOneLineOfThePill) {
    for (const bool lightMode : {false, true}) {
        const OffscreenHost host(TavloCounterView{.count = 99, .lightMode = lightMode});
        EXPECT_LT(host.frame(textContaining("99")).size.height, 20);
    }
}

TEST_F(Counters, OneBoundAloneIsNoneAndOnlyDisablingStopsTheButtons) {
    TavloCounterView counter{.count = 1, .isLoading = true, .minValue = 1, .onCounterChanged = noting("count")};
    OffscreenHost host(counter);
    EXPECT_THAT(host.texts(), IsEmpty());
    // Goes from 1 to 0 despite the minimum of 1, because no maximum is set, and while loading
    // hides the number.
    step(host, "-");

    counter.isDisable = true;
    host.show(counter);
    step(host, "++-");
    EXPECT_THAT(script.takeCalls(), ElementsAre("count(0)"));
}

TEST_F(Counters, TheGuestCounterOnlyAsks) {
    TavloGuestCounter counter{.currentGuests = 4, .minValue = 4, .maxValue = 9, .onCounterChanged = noting("guests")};
    OffscreenHost host(counter);
    // The shown number stays 4, so both plus taps ask for 5, and minus is refused at the minimum.
    step(host, "++-");
    EXPECT_THAT(script.takeCalls(), ElementsAre("guests(5)", "guests(5)"));
    EXPECT_THAT(host.texts(), ElementsAre("4"));

    counter.isDisable = true;
    host.show(counter);
    step(host, "+");
    EXPECT_THAT(script.takeCalls(), IsEmpty());
}

} // namespace
} // namespace tavlo::ui
