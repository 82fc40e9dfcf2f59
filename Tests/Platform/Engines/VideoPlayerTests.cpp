/*
 * Plays a made film of known greys in an offscreen host, and tells from one pixel, the clock texts
 * and the play or pause picture what the player is doing. Grey means the first half second and
 * white all that follows, so brightness stands for position.
 */
#include "Tests/Platform/ViewTesting.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/TemporaryFolder.h"

namespace platform {
namespace {

/// Uncompressed, at ten frames a second: half a second of grey, and then white.
std::string film(int seconds) {
    constexpr int pixels = 64 * 48;
    std::string bytes = "YUV4MPEG2 W64 H48 F10:1 Ip A1:1 C420jpeg\n";
    // Each frame is a plane of 3072 brightness bytes, then two quarter-size colour planes, 1536
    // bytes together, all at the neutral 128. Frames 0 to 4 are grey.
    for (int frame = 0; frame < 10 * seconds; ++frame)
        bytes += "FRAME\n" + std::string(pixels, char(frame < 5 ? 128 : 235)) + std::string(pixels / 2, char(128));
    return bytes;
}

struct VideoPlayerTest : testing::Test {
    void open(const Url& url) {
        host.show(VideoPlayer(url) | covered(false));
        ASSERT_TRUE(host.waitForEmbeddedContent());
    }

    Url file(int seconds) const { return Url::fromFile(folder.write("film.y4m", film(seconds))); }

    // The tolerance leaves room for either brightness range: 235 shows as 1 when 16 to 235 is
    // stretched, and as 0.92 when it is not.
    bool shows(float grey) { return std::abs(host.pixel({30, 30}).components.green - grey) < 0.1F; }

    bool comesToShow(float grey) {
        return host.waitUntil([&] { return shows(grey); });
    }

    // The host is declared last and so destroyed first, while the film and the server it may be
    // reading from still exist.
    test::TemporaryFolder folder;
    test::LoopbackServer server;
    OffscreenHost host{{}, {.size = {320, 240}}};
};

TEST_F(VideoPlayerTest, WaitsAtItsFirstFrameThenPlaysToTheEnd) {
    open(server.serve("/film.y4m", "video/x-yuv4mpeg", film(1)));
    EXPECT_TRUE(shows(0.5));
    // A film that started by itself would turn white after half a second, well within this wait.
    EXPECT_FALSE(host.waitUntil([&] { return shows(1); }, Seconds(1)));

    host.tap(imageNamed("play"));
    EXPECT_TRUE(comesToShow(1));
    EXPECT_TRUE(host.waitUntil([&] { return host.shows(imageNamed("play")); }));
}

TEST_F(VideoPlayerTest, TheTrackSeeks) {
    open(file(80));
    EXPECT_THAT(host.texts(), testing::ElementsAre("0:00", "1:20"));
    // The tap lands halfway along the track: 40 of 80 seconds, far into the white.
    host.tap(imageNamed("track"));
    EXPECT_TRUE(comesToShow(1));
    EXPECT_TRUE(host.shows("0:40"));
}

TEST_F(VideoPlayerTest, PlaysOnThroughARedrawButNotOffScreen) {
    const auto url = file(80);
    open(url);
    host.tap(imageNamed("play"));
    // Waits until the clock has left 0:00 too, so that a player started afresh by the redraw would
    // give itself away by its grey first frame.
    ASSERT_TRUE(host.waitUntil([&] { return shows(1) && !host.shows("0:00"); }));
    open(url);
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(host.shows(imageNamed("pause")));

    host.show(VideoPlayer(url) | covered(true));
    open(url);
    EXPECT_TRUE(host.shows(imageNamed("play")));
}

TEST_F(VideoPlayerTest, WhatCannotBePlayedStaysBlankAndHoldsNothingUp) {
    // `open` also asserts that waiting ends, so a failed load must count as finished.
    for (const auto& url : {server.url("/missing"), server.serve("/text", "text/plain", "no film")}) {
        open(url);
        EXPECT_TRUE(shows(0));
        EXPECT_FALSE(host.shows(imageNamed("play")));
    }
    host.show(VideoPlayer(server.stall("/silent")));
    // The request must have reached the server first, so that the view is taken away in the middle
    // of a load.
    EXPECT_TRUE(host.waitUntil([&] { return server.requestCount("/silent") > 0; }));
    host.show({});
}

} // namespace
} // namespace platform
