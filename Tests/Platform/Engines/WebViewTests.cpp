/*
 * Shows web pages in an offscreen host and judges them by the colour of single pixels and by how
 * often the loopback server was asked for a path. Pages carry a coloured square in their corner,
 * so one pixel tells which page is up and where it lies. The tests cover redraws, failed and
 * stalled loads, where a page may navigate, and an engine that cannot start.
 */
#include "Tests/Platform/ViewTesting.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QCoreApplication>

namespace platform {
namespace {

struct WebViewTest : testing::Test {
    /// A square of 50 CSS pixels in the corner of a white page.
    Url page(const std::string& path, const std::string& color) {
        return server.serve(
            path, "text/html", "<body style='margin:0'><div style='width:50px;height:50px;background:" + color + "'>");
    }

    bool comesToShow(Color color) {
        return host.waitUntil([&] { return host.pixel({55, 55}) == color; });
    }

    // Declared before the host, the server outlives the views that load from it.
    test::LoopbackServer server;
    OffscreenHost host{{}, {.size = {200, 200}, .scale = 2}};
};

TEST_F(WebViewTest, ShowsItsPageAndLoadsOnlyANewAddress) {
    const auto red = page("/red", "#f00");
    host.show(WebView(red) | padding(10));
    ASSERT_TRUE(host.waitForEmbeddedContent());
    ASSERT_TRUE(comesToShow(Color::red));
    // Pixels are given in points, not device pixels: with a padding of 10 the square spans 10 to
    // 60, so 55 is red and 65 white. A padding of 20 moves it to 20 to 70, and 65 turns red.
    EXPECT_EQ(host.pixel({65, 55}), Color::white);

    host.show(WebView(red) | padding(20));
    EXPECT_TRUE(host.waitUntil([&] { return host.pixel({65, 55}) == Color::red; }));
    EXPECT_TRUE(host.waitForEmbeddedContent());

    host.show(WebView(page("/green", "#0f0")) | padding(20));
    EXPECT_TRUE(comesToShow(Color::hex(0x00FF00)));
    // One request in all: the new padding moved the view without loading its page again.
    EXPECT_EQ(server.requestCount("/red"), 1);
}

TEST_F(WebViewTest, OutlivesBadAddressesAndSizes) {
    host.show(WebView(server.url("/missing")));
    EXPECT_TRUE(host.waitForEmbeddedContent());

    host.show(WebView(server.stall("/silent")) | frame({.width = 0, .height = infinity}));
    EXPECT_TRUE(host.waitUntil([&] { return server.requestCount("/silent") > 0; }));
    // A missing page counts as finished, but one whose server never answers does not, so this
    // short wait must run out.
    EXPECT_FALSE(host.waitForEmbeddedContent(Seconds(0.1)));
}

TEST_F(WebViewTest, GoesToNoOtherSchemeNorToFilesBesideItsFolder) {
    const test::TemporaryFolder folder;
    const auto square = [](const std::string& color, const std::string& script = {}) {
        return "<body style='margin:0'><div style='width:50px;height:50px;background:" + color + "'></div><script>"
            + script + "</script>";
    };
    const auto outside = Url::fromFile(folder.write("outside.html", square("#f00")));
    folder.write("shop/pay/b.html", square("#00f"));
    // The delay of 50 ms leaves time for the green square to be seen before the page tries to
    // leave.
    const auto leaving = "setTimeout(() => location.href = '" + outside.string() + "', 50)";
    const auto shop = Url::fromFile(folder.write("shop/leaving.html", square("#0f0", leaving)));
    // The target lies in a folder below the page's own, which is allowed, while `outside.html`
    // lies one folder above.
    const auto staying = Url::fromFile(folder.write("shop/staying.html", square("#0f0", "location = 'pay/b.html'")));

    const auto comesToBe = [&](Color color, Seconds limit) {
        return host.waitUntil([&] { return host.pixel({25, 25}) == color; }, limit);
    };

    host.show(WebView(shop));
    // Green has to be seen first: without it, the absence of red below would also hold for a page
    // that never loaded. One second is twenty times the script's delay.
    ASSERT_TRUE(comesToBe(Color::hex(0x00FF00), Seconds(60)));
    EXPECT_FALSE(comesToBe(Color::red, Seconds(1)));

    host.show(WebView(staying));
    EXPECT_TRUE(comesToBe(Color::hex(0x0000FF), Seconds(60)));

    for (const auto* address : {"data:text/html;base64,PGJvZHkgc3R5bGU9YmFja2dyb3VuZDpyZWQ+", "javascript:void%200"}) {
        SCOPED_TRACE(address);
        const auto url = Url::parse(address);
        // Both addresses parse, so it is the view and not `Url` that has to turn them down.
        // Waiting for content still ends, as nothing is left to load.
        ASSERT_TRUE(url);
        host.show(WebView(*url));
        EXPECT_TRUE(host.waitForEmbeddedContent(Seconds(5)));
        EXPECT_FALSE(comesToBe(Color::red, Seconds(0.5)));
    }
}

TEST_F(WebViewTest, StaysBlankWhereTheEngineCannotBeLoaded) {
    const Events events;
    host.show(VStack(WebView(page("/red", "#f00")), Button(events.note("tap"), Text("Next"))));
    // The engine would crash as it loads without this, so it is not loaded at all. Qt and the view warn of it.
    const auto printer = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Set before the wait for content, and put back at the end along with the message handler,
    // since both belong to the whole process and later tests need them.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    EXPECT_TRUE(host.waitForEmbeddedContent(Seconds(1)));
    EXPECT_EQ(host.pixel({25, 25}), Color::white);
    EXPECT_EQ(server.requestCount("/red"), 0);

    // The button beside the blank view still answers, so the rest of the screen works without the
    // engine.
    host.tap("Next");
    EXPECT_THAT(events.take(), testing::ElementsAre("tap"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(printer);
}

} // namespace
} // namespace platform
