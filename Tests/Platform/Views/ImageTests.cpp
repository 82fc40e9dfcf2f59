/*
 * Loads a picture from a file, draws it at two sizes and checks that the session holds a decode
 * for each size in pixels but none of the whole picture. A card whose width comes from a binding
 * lets one host redraw the same picture at another size.
 */
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UrlSession.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "Platform/UI.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

struct Card {
    PictureRef picture;
    Binding<double> width;

    View body() const { return Image(picture).resizable() | frame({.width = width.get(), .height = width.get() / 2}); }
};

TEST(Image, DrawsAnEncodedPictureFromADecodeAtEachSizeAtWhichItIsDrawn) {
    // Red above blue, so that a decode drawn out of place shows.
    QImage halves(2000, 1000, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int row = 500; row < 1000; ++row) std::fill_n(reinterpret_cast<QRgb*>(halves.scanLine(row)), 2000, 0xFF0000FF);
    const test::TemporaryFolder folder;
    auto& session = UrlSession::shared();
    PictureRef picture;
    const auto load = session.loadPicture(Url::fromFile(folder.write("halves.png", test::encoded(halves, "png", 50))),
        [&](PictureRef loaded) { picture = std::move(loaded); });
    // The order matters: the load has to finish before the main queue can run the callback that
    // sets picture.
    session.waitUntilIdle(15s);
    MainQueue::shared().runDue();
    ASSERT_TRUE(picture && picture->isEncoded());

    const auto width = Binding<double>::variable(100);
    OffscreenHost host(Card{picture, width}, {.size = {300, 300}, .scale = 2});
    for (const double drawn : {100.0, 250.0}) {
        width.set(drawn);
        host.flush();
        EXPECT_TRUE(session.decodedPicture(picture, {drawn * 2, drawn})) << drawn;
        // The card is centred at (150, 150) and half as high as wide, so an eighth of the width
        // above or below the centre is the middle of a colour: 137.5 and 162.5 for a width of 100.
        EXPECT_EQ(host.pixel({150, 150 - drawn / 8}), Color::hex(0xFF0000)) << drawn;
        EXPECT_EQ(host.pixel({150, 150 + drawn / 8}), Color::hex(0x0000FF)) << drawn;
    }
    EXPECT_EQ(session.decodedPicture(picture, {2000, 1000}), nullptr) << "never decoded whole";
}

} // namespace
} // namespace platform
