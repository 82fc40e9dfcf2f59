/*
 * Drives a real widget on an X server, mostly with clicks, wheel turns and keys from xdotool, and
 * checks what reaches the screen. The suite makes one QApplication, and each test shows its
 * content with `open`, which waits until the window is exposed and active. `click` takes points,
 * whereas `comesToShow` reads pixels of the whole screen; the two can be related because the
 * widget is placed at the screen's origin. Input and painting come asynchronously, so checks poll
 * through `comesTrue`, which keeps the event loop running.
 */
#include "Platform/Qt/HostWidget.h"
#include "Tests/Platform/ViewTesting.h"
#include "Tests/Support/LoopbackServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Pixels to a point. At 2, an edge at a half point such as 10.5 still falls on a whole pixel, 21.
constexpr int scale = 2;

// Runs a nested event loop for 10 ms between two looks at the condition, so that timers, X events
// and paints are handled meanwhile; merely sleeping would hold them up. The condition is looked at
// before the deadline, so one that came true in the last turn still counts.
bool comesTrue(const std::function<bool()>& condition, std::chrono::milliseconds limit = 60s) {
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(10ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

class WatchedWidget : public HostWidget {
public:
    // The union of all regions painted since a test last emptied it, in points of the widget and
    // not in pixels.
    QRegion painted;

private:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        HostWidget::paintEvent(event);
    }
};

/// A window on the X server of the test, which gets its input from that server.
class HostWidgetTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps referring to the count and the arguments, so they must outlive this
        // function.
        static char name[] = "window-tests";
        static char* arguments[] = {name, nullptr};
        static int count = 1;
        // Qt reads both variables while the QApplication is made, so they must be set before it.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        prepareApplication();
        new QApplication(count, arguments);
    }

    static void TearDownTestSuite() { delete QApplication::instance(); }

    void open(View content) {
        widget.setContent(std::move(content));
        widget.setGeometry(0, 0, 200, 200);
        widget.show();
        ASSERT_TRUE(comesTrue([&] { return widget.windowHandle()->isExposed(); }));
        // Sets the X input focus directly, which needs no window manager. Keys that xdotool sends
        // later go to the window that has the focus.
        xdotool(QString("windowfocus %1").arg(widget.winId()));
        ASSERT_TRUE(comesTrue([&] { return widget.isActiveWindow(); }));
    }

    /// Until nothing has been painted for a while.
    void settle() {
        // Each outer turn empties the record and waits up to 300 ms for a paint. If one comes, the
        // outer turn fails and another begins, so this ends only after 300 ms without any.
        ASSERT_TRUE(comesTrue([&] {
            widget.painted = {};
            return !comesTrue([&] { return !widget.painted.isEmpty(); }, 300ms);
        }));
    }

    // Compares the pixels on the display with a picture that `grab` has the widget paint anew.
    // Both become RGB32, since images of different formats are not equal.
    void expectsFreshPainting(const std::string& after) {
        const auto shown = widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const auto fresh = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), fresh.size());
        EXPECT_TRUE(shown == fresh) << "after " << after;
    }

    // Splits at each space, so no single argument can contain one. It waits for xdotool to end,
    // not for the widget to handle the input.
    static void xdotool(const QString& arguments) { ASSERT_EQ(QProcess::execute("xdotool", arguments.split(' ')), 0); }

    // In points: (100, 50) becomes the screen's pixel (200, 100). X reports turns of the wheel as
    // buttons 4 and 5.
    static void click(int x, int y, int button = 1) {
        xdotool(QString("mousemove %1 %2 click %3").arg(x * scale).arg(y * scale).arg(button));
    }

    /// `pixel` is one of the screen's own.
    bool comesToShow(QPoint pixel, QColor color) {
        // Window 0 means the whole screen, so the pixel counts whichever window drew it.
        return comesTrue([&] { return widget.screen()->grabWindow(0).toImage().pixelColor(pixel) == color; });
    }

    WatchedWidget widget;
};

TEST_F(HostWidgetTest, TakesAClickAndTypedText) {
    const auto text = Binding<std::string>::variable("");
    const Events events;
    open(VStack({.spacing = 0},
             Button(events.note("click"), Text("Add")) | frame({.height = 100}),
             TextField("Search", text) | frame({.height = 100}))
        | onEscape(events.note("escape")));

    click(100, 50);
    click(100, 150);
    xdotool("type Leek");
    // Selects and copies "Leek", goes to the end, types a space and pastes, which makes "Leek
    // Leek"; BackSpace leaves "Leek Lee".
    xdotool("key ctrl+shift+Left ctrl+c End space ctrl+v BackSpace Escape");
    std::vector<std::string> seen;
    // The two notes may come in different polls, hence the gathering. Escape is the last key, so
    // once it is noted the text is complete.
    EXPECT_TRUE(comesTrue([&] {
        std::ranges::move(events.take(), std::back_inserter(seen));
        return seen.size() == 2;
    }));
    EXPECT_THAT(seen, testing::ElementsAre("click", "escape"));
    EXPECT_EQ(text.get(), "Leek Lee");
}

TEST_F(HostWidgetTest, TakesAFingerAndAnInputMethod) {
    const auto text = Binding<std::string>::variable("é");
    open(TextField("Search", text));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each touch is sent when its temporary dies at the end of the statement, so the press goes
    // out before the release.
    QTest::touchEvent(&widget, screen.get()).press(0, {150, 100});
    QTest::touchEvent(&widget, screen.get()).release(0, {150, 100});
    ASSERT_TRUE(comesTrue([&] { return widget.testAttribute(Qt::WA_InputMethodEnabled); }));

    QInputMethodEvent input("hao", {});
    input.setCommitString("你");
    QApplication::sendEvent(&widget, &input);
    EXPECT_EQ(text.get(), "é你");
    // The position counts UTF-16 units, one for each of the two characters, and not the five bytes
    // of the UTF-8 text.
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
}

TEST_F(HostWidgetTest, TheWheelScrollsAndThenNothingIsDrawn) {
    constexpr int wheelDown = 5;
    open(ScrollView({.showsIndicators = false},
        Color::red | frame({.height = 50}),
        Color::black | frame({.height = 1000})));
    // Pixel 10 is 5 points down, within the red band of 50 points. It turns black once the content
    // has moved by 45 points.
    ASSERT_TRUE(comesToShow({100, 10}, Qt::red));
    click(100, 100, wheelDown);
    EXPECT_TRUE(comesToShow({100, 10}, Qt::black));

    EXPECT_TRUE(comesTrue([&] {
        widget.painted = {};
        return !comesTrue([&] { return !widget.painted.isEmpty(); }, 500ms);
    }));
}

// A scroll paints into the window's own pixels, or has Qt move them, maybe on the display server; Qt's picture of the
// widget is painted afresh. Edges between whole points leave some pixels to be painted, and some moves to be made here.
TEST_F(HostWidgetTest, ShowsWhatAFreshPaintingWouldAfterEachScroll) {
    constexpr int wheelUp = 4, wheelDown = 5;
    const auto rows = [](double height) {
        return ScrollView({.showsIndicators = false}, ForEach(std::size_t(40), [=](std::size_t row) {
            return HStack(Text("Row " + std::to_string(row)), Spacer(), (row % 3 ? Color::blue : Color::red))
                | frame({.height = height});
        }));
    };
    // Rows of 27 points are 54 whole pixels. Rows of 27.25 are 54.5, and below a header of 20.5
    // pixels their edges lie at 20.5, 75, 129.5 and so on, by turns between pixels and on them.
    for (const auto& [header, height] : {std::pair{0.0, 27.0}, {10.25, 27.25}}) {
        SCOPED_TRACE(testing::Message() << "below " << header << " points, rows of " << height);
        open(VStack({.spacing = 0}, Color::gray | frame({.height = header}), rows(height)));
        for (const int button : {wheelDown, wheelDown, wheelUp, wheelDown, wheelDown, wheelDown, wheelUp}) {
            click(100, 100, button);
            settle();
            expectsFreshPainting("the wheel's button " + std::to_string(button));
        }
        // A finger's moves by whole points, with no momentum after the last: a fresh painting would take over the
        // pixels, so it is made only at the end.
        auto* const window = widget.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, {100, 150});
        for (int move = 1; move <= 6; ++move) {
            // Goes from y = 150 up to 90 in steps of 10 points; the release then comes at the
            // place of the last move.
            QTest::mouseMove(window, {100, 150 - 10 * move});
            settle();
        }
        expectsFreshPainting("a drag");
        QTest::mouseRelease(window, Qt::LeftButton, {}, {100, 90});
        settle();
    }
}

TEST_F(HostWidgetTest, PaintsSharplyAndOnlyWhatATimerChanged) {
    const auto color = Binding<Color>::variable(Color::red);
    open(cornered(Body{[=](Context&) { return color.get() | frame({.width = 10.5, .height = 10}); }}));
    // A width of 10.5 points is 21 pixels, 0 to 20. Pixel 20 must be fully red and pixel 21 fully
    // white, with no blended edge.
    ASSERT_TRUE(comesToShow({20, 5}, Qt::red));
    EXPECT_TRUE(comesToShow({21, 5}, Qt::white));

    widget.painted = {};
    MainQueue::shared().asyncAfter(Seconds(0.05), [=] { color.set(Color::black); });
    EXPECT_TRUE(comesToShow({20, 5}, Qt::black));
    // The region is in whole points, so 10.5 is rounded up to 11. The rest of the widget must not
    // have been painted.
    EXPECT_EQ(widget.painted.boundingRect(), QRect(0, 0, 11, 10));
}

TEST_F(HostWidgetTest, FollowsAResize) {
    open(Color::red | padding(10));
    widget.resize(300, 100);
    // The padding leaves red up to 300 - 10 = 290 points across and 100 - 10 = 90 down, so 289 is
    // the last red point and 290 is white.
    EXPECT_TRUE(comesToShow({289 * scale, 89 * scale}, Qt::red));
    EXPECT_TRUE(comesToShow({290 * scale, 89 * scale}, Qt::white));
}

TEST_F(HostWidgetTest, AWebPageTakesInputWithinItsClipUntilItIsCovered) {
    test::LoopbackServer server;
    const auto url = server.serve("/", "text/html",
        R"html(<body style="margin:0"><input style="width:100%;height:100vh;background:#f00"
               onfocus="style.background='#00f'" oninput="if (value == 'Ada') style.background='#0f0'">)html");
    const auto isCovered = Binding<bool>::variable(false);
    open(Body{[=](Context&) {
        // The page is 200 points high, but only its middle 100 show, from 50 to 150 in the window.
        // Point 60 is therefore red, while 40 stays white although the unclipped page would reach
        // it.
        const auto page = WebView(url) | frame({.height = 200}) | frame({.height = 100}) | clipped();
        return ZStack(page | covered(isCovered.get())) | onEscape([=] { isCovered.toggle(); });
    }});
    const QPoint inside(180 * scale, 60 * scale);
    ASSERT_TRUE(comesToShow(inside, Qt::red));
    EXPECT_TRUE(comesToShow({180 * scale, 40 * scale}, Qt::white));

    click(100, 100);
    // The page reports by its colour: blue once its field has the focus, green once the field
    // holds "Ada".
    ASSERT_TRUE(comesToShow(inside, Qt::blue));
    xdotool("type Ada");
    ASSERT_TRUE(comesToShow(inside, Qt::green));
    xdotool("key Escape");
    ASSERT_TRUE(comesToShow(inside, Qt::white));
    // This key must reach the view although the page had the focus before. Green, not red, then
    // shows that the page kept its state and was not loaded anew.
    xdotool("key Escape");
    EXPECT_TRUE(comesToShow(inside, Qt::green));
}

} // namespace
} // namespace platform
