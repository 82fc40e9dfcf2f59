/*
 * Checks which content a page shows for each state of the core, and how long it waits for a state
 * that is missing. A wait shows the loading view and gives way to the empty one after about five
 * seconds, so the tests step the clock to just before and just after that limit. The last two
 * tests cover the page around it: its base views and background, and the model that runs while it
 * is shown.
 */
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"

namespace tavlo {
namespace {

using StateWrappers = KitTest;
using Texts = std::vector<std::string>;
using Basic = TavlocoreBasicUiState<int>;

// Without an idle view, the idle state draws nothing.
View basic(std::optional<Basic> state, View idle = {}) {
    return UIStateWrapperView{state, Text("loading"), Text("empty"), Text("success"), std::move(idle)};
}

View component(std::optional<TavlocoreComponentUiState> state) {
    return ComponentUIStateWrapperView{state, Text("loading"), Text("empty"), Text("success")};
}

TEST_F(StateWrappers, EachStateShowsItsContentAndOnlyAMissingOneGivesUp) {
    using enum TavlocoreComponentUiState;
    // A case without a later text must stay as it was, since later defaults to atFirst. The two
    // kinds differ when idle: a basic one shows its idle view for good, while a component waits
    // like a missing state. A locked component shows its success content.
    const struct {
        View wrapper;
        Texts atFirst;
        Texts later = atFirst;
    } cases[] = {
        {basic(TavlocoreBasicUiStateIdle{}), {}},
        {basic(TavlocoreBasicUiStateIdle{}, Text("idle")), {"idle"}},
        {basic(TavlocoreBasicUiStateLoading{}), {"loading"}},
        {basic(TavlocoreBasicUiStateEmpty{}), {"empty"}},
        {basic(TavlocoreBasicUiStateError{}), {}},
        {basic(TavlocoreBasicUiStateSuccess<int>{}), {"success"}},
        {basic(std::nullopt), {"loading"}, {"empty"}},
        {component(loading), {"loading"}},
        {component(empty), {"empty"}},
        {component(error), {}},
        {component(success), {"success"}},
        {component(locked), {"success"}},
        {component(idle), {"loading"}, {"empty"}},
        {component(std::nullopt), {"loading"}, {"empty"}},
    };
    for (const auto& each : cases) {
        // The distance from the start of the array is the index of the failing case.
        SCOPED_TRACE(&each - cases);
        OffscreenHost host(each.wrapper);
        // 4.9 seconds, then 0.2 more, puts the limit of five between the two checks.
        host.advance(Seconds(4.9));
        EXPECT_EQ(host.texts(), each.atFirst);
        host.advance(Seconds(0.2));
        EXPECT_EQ(host.texts(), each.later);
        host.advance(Seconds(5));
        // No timer may be left in the queue, whether the wait ran out or never began.
        EXPECT_EQ(MainQueue::shared().nextDeadline(), std::nullopt);
    }
}

TEST_F(StateWrappers, ARedrawKeepsTheTimerAndGivingUpIsFinal) {
    OffscreenHost host(basic(std::nullopt));
    host.advance(Seconds(3));
    host.show(basic(std::nullopt));
    // 3 and 2.1 seconds make 5.1. Had the redraw restarted the timer, only 2.1 would have passed
    // and "loading" would still show.
    host.advance(Seconds(2.1));
    EXPECT_EQ(host.texts(), Texts{"empty"});

    host.show(basic(successWith(1)));
    EXPECT_EQ(host.texts(), Texts{"success"});
    // Once the wait has run out, a state that goes missing again shows "empty" at once, even after
    // a success in between.
    host.show(basic(std::nullopt));
    EXPECT_EQ(host.texts(), Texts{"empty"});
}

TEST_F(StateWrappers, AStateOrLeavingTheScreenStartsTheWaitAfresh) {
    // The covered modifier is present from the start, so that only its flag changes later and the
    // wrapper keeps its place.
    const auto waiting = basic(std::nullopt) | covered(false);
    for (const auto& interruption : {basic(successWith(1)) | covered(false), basic(std::nullopt) | covered(true)}) {
        OffscreenHost host(waiting);
        // The first wait stops at 4 seconds, before giving up. If it were resumed afterwards, 4.9
        // more would pass the limit; "loading" shows that counting began again at zero.
        host.advance(Seconds(4));
        host.show(interruption);
        host.advance(Seconds(10));
        host.show(waiting);
        host.advance(Seconds(4.9));
        EXPECT_EQ(host.texts(), Texts{"loading"});
        host.advance(Seconds(0.2));
        EXPECT_EQ(host.texts(), Texts{"empty"});
    }
}

TEST_F(StateWrappers, APageShowsItsBaseViewsOverABackgroundThatFillsTheScreen) {
    const SpyBaseViews spies;
    // The base views are made from the spies, yet the records still reach the spies, as the
    // callback taken from spies.empty below relies on.
    const BaseViewsProtocol baseViews = spies;
    const auto content = stateContent(baseViews, Basic(TavlocoreBasicUiStateEmpty{}), Text("page"), noting("retry"));
    OffscreenHost host(overBackground(baseViews.background, content) | background(Color::blue));

    EXPECT_EQ(host.texts(), (Texts{"background", "empty"}));
    EXPECT_EQ(host.pixel({1, 1}), Color::blue);
    // The retry action given to stateContent arrives at the empty view as its optional callback.
    spies.empty.last().onOptionalCallback();
    EXPECT_EQ(script.takeCalls(), Texts{"retry"});
}

TEST_F(StateWrappers, AModelRunsAcrossChangesOfStateUntilItsPageLeaves) {
    // Two plain actions are enough for a model here; the first is run when the page appears and
    // the second when it leaves.
    struct Model {
        Action registerListeners;
        Action dispose;
    };
    const auto runs = runsWhileShown(std::make_shared<Model>(Model{noting("start"), noting("stop")}));
    OffscreenHost host(basic(TavlocoreBasicUiStateIdle{}) | runs);
    // The same runs modifier is used again, so the change from idle to success counts as one stay
    // on screen and "start" is noted once, without a "stop".
    host.show(basic(successWith(1)) | runs);
    EXPECT_EQ(script.takeCalls(), Texts{"start"});
    host.show({});
    EXPECT_EQ(script.takeCalls(), Texts{"stop"});
}

} // namespace
} // namespace tavlo
