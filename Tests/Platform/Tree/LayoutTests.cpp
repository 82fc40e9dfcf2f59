/*
 * Lays out small views in an off-screen window and compares the frames they get with expected
 * numbers. Fixed rules live in a table: one test hosts each view in turn, looks its pictures up by
 * name and compares rectangles. Separate tests measure text against its own line height, check the
 * safe area, and feed in extreme numbers, where the host need only come to rest.
 */
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

struct LayoutCase {
    const char* rule;
    View view;
    std::vector<std::pair<const char*, Rect>> frames;
};

// The expected rectangles hold only in a window of 200 by 100 with the view in its top-leading
// corner. Stacks without an explicit spacing put 8 between children, so equal shares are (200 - 8)
// / 2 = 96 wide and the second starts at 104.
std::vector<LayoutCase> layoutCases() {
    const auto a = patch("a");
    const auto b = patch("b");
    const auto small = block("s", 20, 10);
    // Shares its name with the flexible patch above, so a case can use only one of them: frames
    // are looked up by name.
    const auto wide = patch("a", {40, 20});
    // Heights of 10, 11 and 12 show the centring within a line. In the two-column grid the first
    // row is 11 high, so item 0 sits at 0.5, and the second row starts at 11 + 4 = 15.
    const auto cells = ForEach(3, [](std::size_t index) {
        return patch(std::to_string(index)) | frame({.height = 10.0 + double(index)});
    });
    // Puts the second child at the far corner of the first. Sizes of 20 by 10 and 40 by 20 give
    // (5, 5) and (25, 15); the arrangement then moves its bounding box to the origin, which leaves
    // (0, 0) and (20, 10).
    const Placement diagonal = [](const std::vector<Size>& sizes) {
        return std::vector<Point>{{5, 5}, {5 + sizes[0].width, 5 + sizes[0].height}};
    };
    // A spacer is at least 8 long and takes no default spacing beside it, but an explicit one is
    // added: 8 + 4 = 12 in one case, 8 alone in the next. A frame with only a minimum may be
    // narrower than its content, hence (200 - 300) / 2 = -50. Effects change the reported frame,
    // not the neighbours: the turned block keeps its centre (28, 5) and reports 10 by 20 from (23,
    // -5).
    return {
        {"equal shares", HStack(a, b), {{"a", {{0, 0}, {96, 100}}}, {"b", {{104, 0}, {96, 100}}}}},
        {"least flexible first", HStack(a, small), {{"a", {{0, 0}, {172, 100}}}, {"s", {{180, 45}, {20, 10}}}}},
        {"a bounded child leaves the rest",
            HStack({.spacing = 0}, a, b | frame({.maxWidth = 30})),
            {{"a", {{0, 0}, {170, 100}}}, {"b", {{170, 0}, {30, 100}}}}},
        {"spacers share the rest", HStack({.spacing = 0}, Spacer(), small, Spacer()), {{"s", {{90, 0}, {20, 10}}}}},
        {"a spacer keeps its minimum", HStack({.spacing = 4}, Spacer(), a), {{"a", {{12, 0}, {188, 100}}}}},
        {"which stands for the default spacing", HStack(Spacer(), a), {{"a", {{8, 0}, {192, 100}}}}},
        {"a stack overflows", HStack(block("a", 300, 10), Spacer(30), small), {{"s", {{330, 0}, {20, 10}}}}},
        {"alignment across", VStack({.alignment = trailing}, block("a", 50, 10), small), {{"s", {{30, 18}, {20, 10}}}}},
        {"layers", ZStack({.alignment = bottomTrailing}, a, small), {{"s", {{180, 90}, {20, 10}}}}},
        {"nothing takes no spacing",
            VStack(when(false, a), EmptyView() | padding(), HStack(), small),
            {{"s", {{0, 0}, {20, 10}}}}},
        {"a modifier applies to each element",
            HStack({.spacing = 0}, Group(block("a", 10, 10), small) | padding(5)),
            {{"a", {{5, 5}, {10, 10}}}, {"s", {{25, 5}, {20, 10}}}}},
        {"a divider is a hairline across", HStack({.spacing = 0}, Divider(), a), {{"a", {{0.5, 0}, {199.5, 100}}}}},
        {"default padding", a | padding(), {{"a", {{16, 16}, {168, 68}}}}},
        {"negative padding", a | padding(Edge::leading, -10), {{"a", {{-10, 0}, {210, 100}}}}},
        {"grows under a maximum", small | frame({.maxWidth = 120}), {{"s", {{50, 0}, {20, 10}}}}},
        {"does not grow over a minimum", small | frame({.minWidth = 40}), {{"s", {{10, 0}, {20, 10}}}}},
        {"shrinks over a minimum", block("a", 300, 10) | frame({.minWidth = 0}), {{"a", {{-50, 0}, {300, 10}}}}},
        {"does not shrink under a maximum",
            block("a", 300, 10) | frame({.maxWidth = infinity}),
            {{"a", {{0, 0}, {300, 10}}}}},
        {"fixed size", wide | fixedSize(Axes::vertical), {{"a", {{0, 0}, {200, 20}}}}},
        {"fit", wide | scaledToFit() | frame({.width = 50, .height = 50}), {{"a", {{0, 12.5}, {50, 25}}}}},
        {"fill", wide | scaledToFill() | frame({.width = 50, .height = 50}), {{"a", {{-25, 0}, {100, 50}}}}},
        {"decorations",
            block("a", 60, 40) | background(b) | overlay(small, bottomTrailing),
            {{"b", {{0, 0}, {60, 40}}}, {"s", {{40, 30}, {20, 10}}}}},
        {"effects change no layout",
            HStack(block("a", 10, 10) | offset({3, 4}) | scaleEffect(1), small | rotationEffect(degrees(90))),
            {{"a", {{3, 4}, {10, 10}}}, {"s", {{23, -5}, {10, 20}}}}},
        {"a scroll view offers no length",
            ScrollView(wide, small),
            {{"a", {{0, 0}, {200, 20}}}, {"s", {{90, 28}, {20, 10}}}}},
        {"a button's label is a row", Button({}, block("a", 10, 10), small), {{"s", {{18, 0}, {20, 10}}}}},
        {"grid columns",
            ScrollView(LazyVGrid({.columns = 2, .spacing = 4}, cells)),
            {{"0", {{0, 0.5}, {96, 10}}}, {"1", {{104, 0}, {96, 11}}}, {"2", {{0, 15}, {96, 12}}}}},
        {"grid rows",
            ScrollView({.axes = Axes::horizontal}, LazyHGrid({.rows = 2, .rowHeight = 20, .spacing = 0}, cells)),
            {{"1", {{0, 32.5}, {10, 11}}}, {"2", {{10, 4}, {10, 12}}}}},
        {"a lazy row is as high as its tallest item",
            VStack(ScrollView({.axes = Axes::horizontal}, LazyHStack({}, cells)), small),
            {{"0", {{0, 1}, {10, 10}}}, {"s", {{90, 20}, {20, 10}}}}},
        {"geometry",
            GeometryReader([](const GeometryProxy& proxy) { return block("a", proxy.size.width / 4, 10); }),
            {{"a", {{0, 0}, {50, 10}}}}},
        {"an arrangement starts at its bounding box",
            Arrangement(diagonal, small, wide),
            {{"s", {{0, 0}, {20, 10}}}, {"a", {{20, 10}, {40, 20}}}}},
    };
}

TEST(Layout, FollowsItsRules) {
    for (const auto& [rule, view, frames] : layoutCases()) {
        const OffscreenHost host(cornered(view), {.size = {200, 100}});
        for (const auto& [name, expected] : frames) EXPECT_EQ(host.frame(imageNamed(name)), expected) << rule;
    }
}

TEST(Layout, TextWrapsThenShrinksThenEnds) {
    const std::string words = "roasted tomato and basil soup";
    const auto sizeOf = [&](const View& view, double width) {
        return OffscreenHost(view | frame({.width = width})).frame(words).size;
    };
    const auto line = sizeOf(Text(words), 1000);

    EXPECT_EQ(sizeOf(Text(words), line.width), line);
    EXPECT_EQ(sizeOf(Text(words), line.width - 1).height, 2 * line.height);
    EXPECT_EQ(sizeOf(Text(words) | lineLimit(1), 100).height, line.height);
    // Room for two and a half lines shows two, as a line must fit whole.
    EXPECT_EQ(sizeOf(Text(words) | frame({.height = 2.5 * line.height}), 70).height, 2 * line.height);

    // The scale settles at 0.8, not at the 0.82 that would just fit, so the text ends up slightly
    // narrower than its room.
    const auto shrunk = sizeOf(Text(words) | lineLimit(1) | minimumScaleFactor(0.5), 0.82 * line.width);
    EXPECT_NEAR(shrunk.width, 0.8 * line.width, 1);
}

// The insets leave 130 - 10 - 20 = 100, so 50 for each child. The lower picture also takes the
// bottom inset and becomes 70 high. The reader sees no top inset, because its frame does not touch
// the top.
TEST(Layout, OnlyWhatTouchesTheSafeAreaReachesBeyondIt) {
    EdgeInsets seen;
    const auto reader = GeometryReader([&](const GeometryProxy& proxy) {
        seen = proxy.safeAreaInsets;
        return patch("low") | ignoresSafeArea();
    });
    const OffscreenHost host(VStack({.spacing = 0}, patch("high"), reader),
        {.size = {100, 130}, .safeArea = {.top = 10, .bottom = 20}});

    EXPECT_EQ(host.frame(imageNamed("high")), (Rect{{0, 10}, {100, 50}}));
    EXPECT_EQ(host.frame(imageNamed("low")), (Rect{{0, 60}, {100, 70}}));
    EXPECT_EQ(seen, EdgeInsets{.bottom = 20});
}

TEST(Layout, SurvivesAnyNumber) {
    for (const double bad : {-5.0, 0.0, 1e300, infinity, -infinity, std::nan("")}) {
        const auto leaf = HStack({.spacing = bad}, Text("some text"), Spacer(bad), patch("a") | scaledToFill());
        // Rows as high as the bad number make the lazy containers choose what to build from
        // heights that may be zero, infinite or not a number.
        const auto rows = ForEach(1000, [=](std::size_t) { return leaf | frame({.width = bad, .height = bad}); });
        const auto view = VStack({.spacing = bad},
            leaf | frame({.minWidth = bad, .maxHeight = bad}) | padding(bad) | font(Font::system(bad)),
            leaf | offset({bad, bad}) | rotationEffect(radians(bad)) | minimumScaleFactor(bad),
            leaf | scaleEffect(bad) | opacity(bad) | brightness(bad) | shadow({.radius = bad, .x = bad}),
            RoundedRectangle(bad).trim(0, bad).stroke({.lineWidth = bad, .dash = {bad, bad}}) | clipShape(Capsule()),
            ScrollView(LazyVGrid({.columns = 0}, rows), LazyVStack({.spacing = bad}, rows)),
            LazyHGrid({.rows = -1, .rowHeight = bad}, rows));

        // Painting both before and after the drag and the resize takes the bad number through a
        // tree that is already laid out, not just through a first build.
        OffscreenHost host(view);
        host.paintFrame();
        host.drag({200, 600}, {bad, bad});
        host.resize({bad, 100}, bad);
        EXPECT_TRUE(host.settle()) << bad;
        host.paintFrame();
    }
}

} // namespace
} // namespace platform
