#include "Tests/Platform/ViewTesting.h"
#include "Tests/Support/LoopbackServer.h"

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

    test::LoopbackServer server;
    OffscreenHost host{{}, {.size = {200, 200}, .scale = 2}};
};

TEST_F(WebViewTest, ShowsItsPageAndLoadsOnlyANewAddress) {
    const auto red = page("/red", "#f00");
    host.show(WebView(red) | padding(10));
    ASSERT_TRUE(host.waitForEmbeddedContent());
    ASSERT_TRUE(comesToShow(Color::red));
    EXPECT_EQ(host.pixel({65, 55}), Color::white);

    host.show(WebView(red) | padding(20));
    EXPECT_TRUE(host.waitUntil([&] { return host.pixel({65, 55}) == Color::red; }));
    EXPECT_TRUE(host.waitForEmbeddedContent());

    host.show(WebView(page("/green", "#0f0")) | padding(20));
    EXPECT_TRUE(comesToShow(Color::hex(0x00FF00)));
    EXPECT_EQ(server.requestCount("/red"), 1);
}

TEST_F(WebViewTest, OutlivesBadAddressesAndSizes) {
    host.show(WebView(server.url("/missing")));
    EXPECT_TRUE(host.waitForEmbeddedContent());

    host.show(WebView(server.stall("/silent")) | frame({.width = 0, .height = infinity}));
    EXPECT_TRUE(host.waitUntil([&] { return server.requestCount("/silent") > 0; }));
    EXPECT_FALSE(host.waitForEmbeddedContent(Seconds(0.1)));
}

TEST_F(WebViewTest, StaysBlankWhereTheEngineCannotBeLoaded) {
    const Events events;
    host.show(VStack(WebView(page("/red", "#f00")), Button(events.note("tap"), Text("Next"))));
    // The engine would crash as it loads without this, so it is not loaded at all. Qt and the view warn of it.
    const auto printer = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    EXPECT_TRUE(host.waitForEmbeddedContent(Seconds(1)));
    EXPECT_EQ(host.pixel({25, 25}), Color::white);
    EXPECT_EQ(server.requestCount("/red"), 0);

    host.tap("Next");
    EXPECT_THAT(events.take(), testing::ElementsAre("tap"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(printer);
}

} // namespace
} // namespace platform
