/*
 * Checks which views are rebuilt when state changes, what state they keep, and when they report
 * appearing and disappearing. The tests drive a host step by step, showing new content or writing
 * to a binding, and read the results from the texts on screen and from an event log. Copies of the
 * log share one list, so closures that capture it by value still write to the list the test reads.
 */
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Model : ObservableObject {
    Published<int> value{this};
};

View counters(std::vector<std::string> names) {
    return VStack(ForEach(std::move(names), std::identity(), [](const std::string& name) { return Counter{name}; }));
}

TEST(Identity, StateFollowsKeysAndEqualKeysTheirOrder) {
    OffscreenHost host(counters({"a", "b", "a"}));
    host.tap("b0");
    host.tap(Query("a0").nth(1));

    // The second \"a\" was tapped, so its 1 must stay with the second \"a\" although both moved.
    // Showing a single \"a\" next drops the other states, so they restart at 0 when they return.
    host.show(counters({"c", "a", "a", "b"}));
    EXPECT_THAT(host.texts(), ElementsAre("c0", "a0", "a1", "b1"));

    host.show(counters({"a"}));
    host.show(counters({"a", "a", "b"}));
    EXPECT_THAT(host.texts(), ElementsAre("a0", "a0", "b0"));
}

TEST(Identity, EachBranchIsAPlaceOfItsOwn) {
    const auto view = [](bool flag) {
        // An absent branch still holds its place, so \"kept\" keeps its count when \"extra\"
        // appears before it. The two \"x\" counters are equal in value but sit in different
        // branches, so the switch starts a new count.
        return VStack(when(flag, Text("extra")), Counter{"kept"}, when(flag, Counter{"x"}, Counter{"x"}));
    };
    OffscreenHost host(view(false));
    host.tap("kept0");
    host.tap("x0");
    host.show(view(true));
    EXPECT_THAT(host.texts(), ElementsAre("extra", "kept1", "x0"));
}

TEST(Updates, OnlyReadersAreRebuiltAndOnlyOnce) {
    const Events builds;
    const auto state = Binding<int>::variable(0);
    const View bystander = Body{[=](Context&) { return builds.note("bystander")(), Text("still"); }};
    const auto reader = [=](Context&) {
        builds.note("reader")();
        return VStack(Text(std::to_string(state.get())), bystander);
    };
    OffscreenHost host(Body{[=](Context&) { return builds.note("parent")(), Body{reader}; }});
    // Discards the notes of the first build, so that what follows holds rebuilds only.
    builds.take();

    state.set(0);
    EXPECT_FALSE(host.needsFrame());

    state.set(1);
    state.set(2);
    EXPECT_THAT(builds.take(), IsEmpty());
    host.flush();
    EXPECT_THAT(builds.take(), ElementsAre("reader"));
    EXPECT_TRUE(host.shows("2"));
}

TEST(Updates, AStateObjectAnnouncesEveryWriteAndGoesWithItsView) {
    std::weak_ptr<Model> weak;
    std::optional<Binding<int>> state;
    const Events builds;
    OffscreenHost host(Body{[&](Context& context) {
        weak = context.stateObject<Model>();
        state = context.state(0);
        builds.note("build")();
        return Text(std::to_string(state->get()));
    }});
    // The body never reads value, yet this write rebuilds it: taking the state object ties the
    // view to its announcements. The test holds just a weak reference, so it does not keep the
    // model alive itself.
    weak.lock()->value = 0;
    host.flush();
    EXPECT_THAT(builds.take(), ElementsAre("build", "build"));

    host.show({});
    EXPECT_TRUE(weak.expired());
    state->set(5);
    EXPECT_FALSE(host.needsFrame());
}

TEST(Updates, AWriteDuringAFrameWaitsForTheNext) {
    const auto text = Binding<std::string>::variable("before");
    OffscreenHost host;
    // The write happens while the first frame is being built. That frame keeps the old text, and
    // the second shows the new one and leaves nothing pending.
    host.setContent(Body{[=](Context&) { return Text(text.get()) | onAppear([=] { text.set("after"); }); }});
    host.buildFrame();
    EXPECT_TRUE(host.shows("before"));
    host.buildFrame();
    EXPECT_TRUE(host.shows("after"));
    EXPECT_FALSE(host.needsFrame());
}

TEST(Lifecycle, DisappearancesComeFirstAndChangesLast) {
    const Events events;
    const auto view = [&](bool flag) {
        return Group(when(flag, Text("a") | events.presence("a")), when(!flag, EmptyView() | events.presence("b")))
            | onChange(flag, events.note("changed"))
            | events.presence("page");
    };
    {
        // The inner block destroys the host before the last check, which collects the
        // disappearances caused by that.
        OffscreenHost host(view(false));
        EXPECT_THAT(events.take(), ElementsAre("+b", "+page"));
        host.show(view(true));
        host.show(view(true));
        EXPECT_THAT(events.take(), ElementsAre("-b", "+a", "changed"));
    }
    EXPECT_THAT(events.take(), testing::UnorderedElementsAre("-a", "-page"));
}

TEST(Lifecycle, ACoveredPageDisappearsKeepsItsStateAndCatchesUp) {
    const Events events;
    const auto name = Binding<std::string>::variable("old");
    const auto isBarHidden = Binding<bool>::variable(false);
    const View page = Body{[=](Context&) { return Counter{name.get()} | navigationBarHidden(); }}
        | events.presence("page");
    const auto view = [&](bool isCovered) { return page | covered(isCovered) | navigationBarState(isBarHidden); };
    OffscreenHost host(view(false));
    host.tap("old0");
    EXPECT_TRUE(isBarHidden.get());

    host.show(view(true));
    name.set("new");
    EXPECT_THAT(host.texts(), IsEmpty());
    EXPECT_FALSE(isBarHidden.get());

    // Only one frame is built, so the page must return, with its count of 1, and take up the name
    // written while it was covered, all in that frame.
    host.setContent(view(false));
    host.buildFrame();
    EXPECT_TRUE(host.shows("new1"));
    EXPECT_THAT(events.take(), ElementsAre("+page", "-page", "+page"));
}

TEST(LazyContainers, RowsAppearNearTheEdgeAndAreDroppedFarBeyond) {
    const Events events;
    const auto rows = ForEach(10'000, [=](std::size_t index) {
        const auto name = std::to_string(index);
        return Counter{name + ":"} | frame({.height = 100}) | events.presence(name);
    });
    const auto list = VStack(LazyVStack({.spacing = 0}, rows) | padding(Edge::horizontal));
    OffscreenHost host(ScrollView(list), {.size = {200, 200}});
    const auto scroll = [&](double distance) {
        host.wheel({100, 100}, {0, -distance}, true);
        host.settle();
    };
    // Rows 0 and 1 fill the window of 200, and row 2, which only touches its lower edge, appears
    // as well. After scrolling by 200, row 1 touches the upper edge and stays, so only row 0
    // leaves.
    EXPECT_THAT(events.take(), ElementsAre("+0", "+1", "+2"));
    host.tap("0:0");

    scroll(200);
    EXPECT_THAT(events.take(), ElementsAre("-0", "+3", "+4"));
    scroll(-200);
    EXPECT_TRUE(host.shows("0:1"));

    // The first steps move far enough from the start for the number of nodes to level off; thirty
    // more must not raise it.
    for (int step = 0; step < 10; ++step) scroll(200);
    const auto nodes = host.nodeCount();
    for (int step = 0; step < 30; ++step) scroll(200);
    EXPECT_EQ(host.nodeCount(), nodes);

    // Goes far past the end, so the offset stops there and the last row fills 100 to 200, with its
    // centre at 150. Back at the top, row 0 was dropped in between and counts from 0 again.
    scroll(1e7);
    EXPECT_NEAR(host.frame("9999:0").center().y, 150, 0.01);
    scroll(-1e7);
    EXPECT_TRUE(host.shows("0:0"));
}

TEST(GeometryReaders, FollowTheirFrameInANamedSpace) {
    double top = -1;
    const auto reader = GeometryReader([&](const GeometryProxy& proxy) {
        // The frame is asked for later, from the main queue, when layout has placed the reader.
        // Starting from -1 tells a missing call from a result of 0, and the outer padding does not
        // count, as the named space lies inside it.
        MainQueue::shared().async([&top, proxy] { top = proxy.frameIn("scroll").minY(); });
        return Color::clear;
    });
    OffscreenHost host(ScrollView(block("a", 300, 2000) | background(reader)) | coordinateSpace("scroll") | padding());
    EXPECT_EQ(top, 0);
    host.drag({200, 500}, {0, -120});
    EXPECT_EQ(top, -120);
}

} // namespace
} // namespace platform
