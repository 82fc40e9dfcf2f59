/*
 * Decodes pictures from bytes in memory and checks their size and their centre pixel, or that
 * broken, costly or forbidden data gives null. Most drawings are SVG texts assembled here, some
 * with pictures embedded as data addresses. Several inputs are small to store but expensive to
 * draw, so a test that hangs or runs out of memory is a failure too.
 */
#include "Tests/Platform/PngSamples.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace test;

std::string imageElement(const std::string& address) {
    return R"(<image width="9" height="9" xlink:href=")" + address + R"("/>)";
}

// Labels any data as a PNG, even when it is another drawing, as one of the attempts to read local
// files needs.
std::string embedded(const std::string& data) {
    return imageElement("data:image/png;base64," + QByteArray::fromStdString(data).toBase64().toStdString());
}

TEST(Picture, DecodesEachFormat) {
    for (const auto& data : {redBitmap(12, 9), redBitmap(12, 9, "jpeg"), redBitmap(12, 9, "webp"),
             drawing(12, 9, embedded(redBitmap(1, 1)))}) {
        const auto picture = Picture::decode(data);
        ASSERT_TRUE(picture) << data.substr(0, 12);
        EXPECT_EQ(picture->size(), (Size{12, 9}));
        // Keeps the upper four bits of each colour and drops the alpha, as JPEG and WebP may shift
        // a value slightly: 0xFE0101 still gives 0xF00000.
        EXPECT_EQ(centerPixel(picture) & 0xF0F0F0, 0xF00000);
    }
}

TEST(Picture, RejectsBrokenAndEnormousData) {
    // One bit a pixel makes 8 MB, but at four bytes a pixel the same picture would take 256 MB.
    QImage enormous(8000, 8000, QImage::Format_Mono);
    enormous.fill(0);
    std::string deep;
    // Well-formed, but nested so deeply that a reader which recurses into each element could
    // exhaust the stack.
    for (int level = 0; level < 50'000; ++level) deep += "<g>";
    for (int level = 0; level < 50'000; ++level) deep += "</g>";
    const auto whole = redBitmap(64, 64);

    // The bitmap in BMP format is intact and is refused for its format alone. Half a PNG must not
    // give a partly filled picture.
    const std::string rejected[] = {"", "<html/>", whole.substr(0, whole.size() / 2), redBitmap(2, 2, "bmp"),
        encoded(enormous), drawing(9, 9, "<g>"), drawing(9, 9, deep)};
    for (const auto& data : rejected) EXPECT_EQ(Picture::decode(data), nullptr) << &data - rejected;
}

TEST(Picture, GivesUpWhatWouldCostTooMuchToDecode) {
    // An interlaced PNG is read whole before it is scaled: 128 MB for these, with alpha beside the grey, and 32 MB
    // for grey alone, which is within budget.
    const auto interlaced = [](int colourType) {
        return stripedPngFile({5600, 5700, colourType, 8, true}, [](int, int, int) { return 255; });
    };
    const auto bomb = interlaced(PNG_COLOR_TYPE_GRAY_ALPHA);
    std::string translucent;
    for (int path = 0; path < 60'000; ++path) translucent += R"(<rect width="900" height="900" fill-opacity="0.1"/>)";

    EXPECT_EQ(Picture::decode(bomb), nullptr);
    EXPECT_EQ(Picture::decode(drawing(900, 900, translucent)), nullptr);
    // A photograph's JPEG and a plain PNG are scaled as they are decoded, and a busy drawing of some thousands of
    // shapes still draws.
    QImage plain(5600, 5700, QImage::Format_Mono);
    plain.fill(0);
    EXPECT_TRUE(Picture::decode(encoded(plain, "jpeg")));
    EXPECT_TRUE(Picture::decode(encoded(plain)));
    EXPECT_TRUE(Picture::decode(interlaced(PNG_COLOR_TYPE_GRAY)));
    // The elements are equally long, so a twentieth of the text is exactly 3,000 whole ones.
    EXPECT_TRUE(Picture::decode(drawing(900, 900, translucent.substr(0, translucent.size() / 20))));
}

TEST(Picture, ADrawingCannotReadLocalFiles) {
    const TemporaryFolder folder;
    // Both files exist, so a null result below means a refusal and not a missing file.
    const std::string secret = folder.write("secret.png", redBitmap(9, 9));
    const std::string style = folder.write("secret.css", "rect { fill: red }");
    // Three ways in: an image element, the same element inside an embedded drawing, and a style
    // sheet. The drawing is rejected as a whole rather than drawn without the file.
    const std::string attempts[] = {
        drawing(9, 9, imageElement(secret)),
        drawing(9, 9, embedded(drawing(9, 9, imageElement(secret)))),
        R"(<?xml-stylesheet type="text/css" href=")" + style + R"("?>)"
            + drawing(9, 9, R"(<rect width="9" height="9"/>)"),
    };
    for (const auto& data : attempts) EXPECT_EQ(Picture::decode(data), nullptr) << data;
}

TEST(Picture, ADrawingThatMultipliesItselfDoesNotHang) {
    std::string levels = R"(<rect id="0" width="9" height="9"/>)";
    // Each level uses the one below it twice, so level 40 stands for 2^40 rectangles, about a
    // trillion, in a few kilobytes of text.
    for (int level = 1; level <= 40; ++level) {
        const auto use = R"(<use xlink:href="#)" + std::to_string(level - 1) + R"("/>)";
        levels += R"(<g id=")" + std::to_string(level) + R"(">)" + use + use + "</g>";
    }
    // Nothing is expected of the pixel; what counts is that the call returns.
    centerPixel(Picture::decode(drawing(9, 9, levels)));
}

TEST(Picture, HasThreeSystemSymbols) {
    for (const auto* name : {"questionmark", "xmark", "exclamationmark"})
        EXPECT_NE(centerPixel(Picture::systemSymbol(name)), 0xFFFFFFFF) << name;
    EXPECT_EQ(Picture::systemSymbol("star"), nullptr);
}

} // namespace
} // namespace platform
