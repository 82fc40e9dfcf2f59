#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UrlSession.h"
#include "Platform/Rendering/Surface.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Platform/ViewTesting.h"
#include "Tests/Support/TemporaryFolder.h"

// Lazy rows draw again what they drew last while nothing in them changes. These show what would be left stale.

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr OffscreenOptions options{.size = {200, 200}, .scale = 2};
constexpr Point inFirstRow{50, 20};

/// Rows 40 points high in a lazy stack, the first of which is `first`.
View rows(View first) {
    return ScrollView(LazyVStack({.spacing = 0}, ForEach(std::size_t(30), [first](std::size_t row) {
        return row == 0 ? first : Text("Row " + std::to_string(row)) | frame({.width = 200, .height = 40});
    })));
}

std::vector<std::uint32_t> pixels(OffscreenHost& host) {
    host.paintFrame();
    const auto pixels = host.surface().pixels();
    return {pixels.begin(), pixels.end()};
}

TEST(DrawingReuse, APressedButtonFadesAndComesBack) {
    OffscreenHost host(rows(Button([] {}, Color::black | frame({.width = 100, .height = 40}))), options);
    const auto idle = host.pixel(inFirstRow);
    host.pointerDown(inFirstRow);
    host.flush();
    EXPECT_NE(host.pixel(inFirstRow), idle);
    host.pointerUp(inFirstRow);
    host.flush();
    EXPECT_EQ(host.pixel(inFirstRow), idle);
}

TEST(DrawingReuse, APictureThatArrivesIsDrawn) {
    const test::TemporaryFolder folder;
    auto& session = UrlSession::shared();
    PictureRef picture;
    const auto load = session.loadPicture(Url::fromFile(folder.write("red.png", test::redBitmap(400, 80))),
        [&](PictureRef loaded) { picture = std::move(loaded); });
    session.waitUntilIdle(15s);
    MainQueue::shared().runDue();
    ASSERT_TRUE(picture && picture->isEncoded());

    // The decode is asked for when the row is first drawn, and arrives a frame or more later.
    OffscreenHost host(rows(Image(picture).resizable() | frame({.width = 200, .height = 40})), options);
    EXPECT_EQ(host.pixel(inFirstRow), Color::hex(0xFF0000));
}

TEST(DrawingReuse, AnAnimationIsDrawnToItsEnd) {
    const auto isFaded = Binding<bool>::variable(false);
    OffscreenHost host(
        rows(Body{[=](Context&) { return Color::black | frame({.height = 40}) | opacity(isFaded.get() ? 0 : 1); }}),
        options);
    const auto before = host.pixel(inFirstRow);
    withAnimation(Animation::linear(Seconds(1)), [&] { isFaded.set(true); });
    host.flush();
    host.advance(Seconds(0.5));
    const auto halfway = host.pixel(inFirstRow);
    EXPECT_NE(halfway, before);
    EXPECT_TRUE(host.settle());
    EXPECT_NE(host.pixel(inFirstRow), halfway);
    EXPECT_EQ(host.pixel(inFirstRow), Color::white);
}

TEST(DrawingReuse, ATextFieldShowsItsCaretAndText) {
    const auto text = Binding<std::string>::variable("");
    OffscreenHost host(rows(TextField("Name", text) | frame({.height = 40})), options);
    const auto unfocused = pixels(host);
    host.tapAt(inFirstRow);
    const auto focused = pixels(host);
    EXPECT_NE(focused, unfocused) << "the caret";
    host.type("a");
    EXPECT_NE(pixels(host), focused);
}

TEST(DrawingReuse, AViewThatChangesInPlaceIsDrawnAnew) {
    const auto color = Binding<Color>::variable(Color::red);
    OffscreenHost host(rows(Body{[=](Context&) { return View(color.get()); }} | frame({.height = 40})), options);
    EXPECT_EQ(host.pixel(inFirstRow), Color::red);
    color.set(Color::blue);
    host.flush();
    EXPECT_EQ(host.pixel(inFirstRow), Color::blue);
}

// What fades out after it is removed is shown as it was last shown: within the scroll view, not over its neighbours.
TEST(DrawingReuse, ARemovedRowFadesOutWithinItsScrollView) {
    const auto isShown = Binding<bool>::variable(true);
    const auto first = Body{[=](Context&) {
        return when(isShown.get(), Color::blue | opacityTransition()) | frame({.width = 200, .height = 120});
    }};
    OffscreenHost host(VStack({.spacing = 0}, Color::red | frame({.height = 60}), rows(first)), options);
    host.wheel({100, 100}, {0, -90}, true);
    host.settle();
    const Point aboveTheList{100, 30};
    ASSERT_EQ(host.pixel(aboveTheList), Color::red);
    ASSERT_EQ(host.pixel({100, 70}), Color::blue);

    withAnimation(Animation::linear(Seconds(1)), [&] { isShown.set(false); });
    host.flush();
    host.advance(Seconds(0.25));
    EXPECT_NE(host.pixel({100, 70}), Color::blue) << "fading";
    EXPECT_NE(host.pixel({100, 70}), Color::white) << "fading";
    EXPECT_EQ(host.pixel(aboveTheList), Color::red);
}

// Rows that straddle the edge of a scroll view, whichever moved, are cut as the rows of a plain stack are, which keeps
// no drawing: with what they draw in layers, under a rounded clip, a shadow that spreads beyond them, and a fade.
TEST(DrawingReuse, RowsAreCutByTheClipOfTheirFrame) {
    const auto row = [](std::size_t index) {
        const auto label = Text("Row " + std::to_string(index)) | padding(4) | background(Color::blue)
            | clipShape(RoundedRectangle(8)) | shadow({.color = Color::black, .radius = 3, .y = 4});
        return label | opacity(index % 3 == 0 ? 0.6 : 1) | frame({.width = 200, .height = 40});
    };
    const auto view = [=](double shown, bool isLazy) {
        const ForEach rows(std::size_t(30), row);
        const auto stack = isLazy ? View(LazyVStack({.spacing = 0}, rows)) : View(VStack({.spacing = 0}, rows));
        return VStack({.spacing = 0}, ScrollView(stack) | frame({.height = shown}), Spacer());
    };
    const auto height = Binding<double>::variable(150);
    OffscreenHost host(Body{[=](Context&) { return view(height.get(), true); }}, options);
    double scrolled = 0;
    for (const auto& [distance, shown] :
        {std::pair{0.0, 130.0}, {13.5, 130.0}, {20.0, 95.0}, {3.0, 95.0}, {0.0, 170.0}, {-9.0, 170.0}}) {
        height.set(shown);
        host.wheel({100, 10}, {0, -distance}, true);
        host.settle();
        scrolled += distance;

        OffscreenHost fresh(view(shown, false), options);
        fresh.wheel({100, 10}, {0, -scrolled}, true);
        fresh.settle();
        EXPECT_EQ(pixels(host), pixels(fresh)) << scrolled << " " << shown;
    }
}

} // namespace
} // namespace platform
