/*
 * Two PNG readers and the check of a PNG's header are compared with what Qt's own reader makes of
 * the same bytes. Sample files are generated in memory from formulas, then some are cut, altered
 * or given extra chunks. `readScaledPng` works within a budget and may differ slightly from a
 * whole decode, while `readPlainPng` must match exactly or decline the file. Helpers load and
 * decode through the shared session, which finishes work through the main queue, so they settle
 * before they use a result.
 */
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UrlSession.h"
#include "Platform/Qt/Painting/Resampling.h"
#include "Platform/Qt/Pictures/PlainPng.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Platform/Qt/Pictures/ScaledPng.h"
#include "Tests/Platform/PngSamples.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <zlib.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

// Large enough that a null image in the tests using it means the data was refused, not that memory
// or time ran out.
constexpr DecodingBudget ample = {.bytes = 64 << 20, .time = 30s};

/// Samples that differ from channel to channel and pixel to pixel, from 0 to `largest`.
int wave(int x, int y, int channel, int largest) {
    // The remainder runs from 0 to 96 and is then stretched to the range, so the result stays
    // within `largest`. For (1, 0), channel 0 and 255 it is 10 × 256 / 97 = 26.
    return (x * (channel + 2) + y * (4 - channel)) * 5 % 97 * (largest + 1) / 97;
}

std::string wavePng(const PngLayout& layout) {
    // Palette samples are indices, so they must stop at the last colour even where the depth could
    // hold more.
    const int largest = layout.colourType == PNG_COLOR_TYPE_PALETTE ? int(layout.palette.size()) - 1
                                                                    : (1 << layout.depth) - 1;
    return pngFile(layout, [&](int x, int y, int channel) { return wave(x, y, channel, largest); });
}

png_color_16 transparentAt(int x, int y, int largest) {
    // Takes the value from the picture itself, so at least the pixel at (x, y) turns transparent.
    // Grey uses channel 0, which lets the same value serve grey and colour files.
    const auto sample = [&](int channel) { return png_uint_16(wave(x, y, channel, largest)); };
    return {.red = sample(0), .green = sample(1), .blue = sample(2), .gray = sample(0)};
}

std::vector<png_color> paletteOf(int size) {
    std::vector<png_color> palette;
    for (int index = 0; index < size; ++index) {
        // Red rises while green falls, and blue wraps around past 255. Of 16 colours, index 1 is
        // 255 / 16 = 15 red, 240 green and 7 blue.
        palette.push_back({png_byte(index * 255 / size), png_byte(255 - index * 255 / size), png_byte(index * 7)});
    }
    return palette;
}

void settle() {
    // The wait comes first: a result queued after the main queue had run would be left
    // undelivered.
    EXPECT_TRUE(UrlSession::shared().waitUntilIdle(15s));
    MainQueue::shared().runDue();
}

/// As the kit loads a picture from a file: checked, and left encoded.
PictureRef loaded(const std::string& file) {
    const TemporaryFolder folder;
    PictureRef picture;
    const auto loading = UrlSession::shared().loadPicture(
        Url::fromFile(folder.write("sample.png", file)), [&](const PictureRef& loaded) { picture = loaded; });
    // The callback writes to a local by reference, and the folder is a local too, so loading has
    // to end before this function returns.
    settle();
    return picture;
}

/// As the kit decodes a picture that Qt reads within budget: whole, then resampled to `size`.
QImage decodedWhole(const std::string& file, QSize size) {
    const auto picture = loaded(file);
    // A file that was refused while loading gives a null image, as does a failed decode below.
    if (!picture) return {};
    PictureRef decoded;
    const auto decoding = UrlSession::shared().decodePicture(picture, {double(size.width()), double(size.height())},
        [&](const PictureRef& picture) { decoded = picture; });
    settle();
    return decoded ? static_cast<const QtPicture&>(*decoded).image({}) : QImage();
}

/// The largest difference in any channel of any pixel, once both are premultiplied.
int largestDifference(const QImage& one, const QImage& other) {
    // Premultiplying makes colours under zero alpha equal, since they can't be seen.
    const auto first = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto second = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y), b = second.pixel(x, y);
            // Steps through blue, green, red and alpha, eight bits each.
            for (int shift = 0; shift < 32; shift += 8) {
                largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            }
        }
    }
    return largest;
}

TEST(ScaledPng, ReadsEveryKindAsTheWholeDecodeDoes) {
    constexpr int width = 61, height = 47;
    const auto kind = [](int colourType, int depth, bool isInterlaced = false) {
        return PngLayout{width, height, colourType, depth, isInterlaced};
    };
    const auto withTransparent = [](PngLayout layout, png_color_16 value) {
        layout.transparent = value;
        return layout;
    };
    const auto withPalette = [](PngLayout layout, int size, std::vector<png_byte> alpha = {}) {
        layout.palette = paletteOf(size);
        layout.paletteAlpha = std::move(alpha);
        return layout;
    };
    const struct {
        const char* name;
        PngLayout layout;
    } samples[] = {
        {"grey of 1 bit", kind(PNG_COLOR_TYPE_GRAY, 1)},
        {"grey of 2 bits, interlaced", kind(PNG_COLOR_TYPE_GRAY, 2, true)},
        {"grey of 4 bits", kind(PNG_COLOR_TYPE_GRAY, 4)},
        {"grey", kind(PNG_COLOR_TYPE_GRAY, 8)},
        {"grey of 16 bits", kind(PNG_COLOR_TYPE_GRAY, 16)},
        {"grey with a transparent value", withTransparent(kind(PNG_COLOR_TYPE_GRAY, 8), transparentAt(1, 0, 255))},
        {"grey and alpha", kind(PNG_COLOR_TYPE_GRAY_ALPHA, 8)},
        {"grey and alpha of 16 bits", kind(PNG_COLOR_TYPE_GRAY_ALPHA, 16)},
        {"colour", kind(PNG_COLOR_TYPE_RGB, 8)},
        {"colour of 16 bits", kind(PNG_COLOR_TYPE_RGB, 16)},
        {"colour and alpha", kind(PNG_COLOR_TYPE_RGB_ALPHA, 8)},
        {"colour and alpha, interlaced", kind(PNG_COLOR_TYPE_RGB_ALPHA, 8, true)},
        {"colour and alpha of 16 bits", kind(PNG_COLOR_TYPE_RGB_ALPHA, 16)},
        {"palette of 4 bits", withPalette(kind(PNG_COLOR_TYPE_PALETTE, 4), 16)},
        {"palette with alpha for some colours",
            withPalette(kind(PNG_COLOR_TYPE_PALETTE, 8), 256, std::vector<png_byte>(200, 90))},
    };
    for (const auto& [name, layout] : samples) {
        const auto file = wavePng(layout);
        // Once at its own size, where nothing is mixed, and once at about a third of it.
        for (const QSize size : {QSize(width, height), QSize(20, 15)}) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.width() << " x " << size.height());
            const auto expected = decodedWhole(file, size);
            const auto image = readScaledPng(QByteArray::fromStdString(file), size, ample);
            ASSERT_FALSE(expected.isNull());
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(image.hasAlphaChannel(), expected.hasAlphaChannel());
            // Rows are mixed before columns, the other way round, and each way rounds.
            EXPECT_LE(largestDifference(image, expected), 2);
        }
    }

    // Qt's reader makes noise of the alpha of these, so they are checked against their samples.
    for (const int colourType : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB}) {
        SCOPED_TRACE(colourType);
        // The transparent value is that of the pixel at (3, 2); its neighbour at (4, 2) differs
        // and must stay opaque.
        const auto file = wavePng(withTransparent(kind(colourType, 16), transparentAt(3, 2, 65535)));
        const auto image = readScaledPng(QByteArray::fromStdString(file), {width, height}, ample);
        // Scales 16 bits to 8 with rounding: 65535 gives 255, 257 gives 1 and 54050 gives 210.
        const auto byte = [](int sample) { return (sample * 255 + 32895) >> 16; };
        const bool isColour = colourType == PNG_COLOR_TYPE_RGB;
        const auto sample = [&](int channel) { return byte(wave(4, 2, isColour ? channel : 0, 65535)); };
        EXPECT_EQ(image.pixel(3, 2), 0);
        EXPECT_EQ(image.pixel(4, 2), qRgb(sample(0), sample(1), sample(2)));
    }
}

TEST(ScaledPng, ReadsAHugePictureInAFewRows) {
    // 32 MB of grey when read whole, which Qt's reader makes 220 MB.
    QImage grey(5600, 5700, QImage::Format_Grayscale8);
    grey.fill(128);
    const auto file = QByteArray::fromStdString(encoded(grey, "png", 50));

    // At four bytes a pixel the result alone takes 400 × 407 × 4 = 651,200 bytes. That fits in 1
    // MB but leaves no room for the 32 MB source, so rows must be dropped as they are used.
    const auto card = readScaledPng(file, {400, 407}, {.bytes = 1 << 20, .time = 30s});
    ASSERT_EQ(card.size(), QSize(400, 407));
    EXPECT_EQ(card.pixel(200, 200), qRgb(128, 128, 128));
    // The same file with too little memory, and then with no time at all, gives a null image.
    EXPECT_TRUE(readScaledPng(file, {400, 407}, {.bytes = 16 << 10, .time = 30s}).isNull());
    EXPECT_TRUE(readScaledPng(file, {400, 407}, {.bytes = 1 << 20, .time = 0s}).isNull());

    // A text that would inflate to 16 MB does not keep it from being read within 1 MB.
    const auto text = stripedPngFile(
        {.width = 64, .height = 64, .colourType = PNG_COLOR_TYPE_GRAY, .textBytes = 16 << 20},
        [](int, int, int) { return 7; });
    // Each pixel has the same grey, so resampling can't change it and the comparison can be exact.
    EXPECT_EQ(readScaledPng(QByteArray::fromStdString(text), {8, 8}, {.bytes = 1 << 20, .time = 30s}).pixel(4, 4),
        qRgb(7, 7, 7));
}

/// `file` with the size in its header replaced.
std::string withDeclaredSize(std::string file, std::uint32_t width, std::uint32_t height) {
    // Writes four bytes, the most significant first, as PNG stores its numbers.
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) file[at + byte] = char(value >> (24 - 8 * byte));
    };
    // The signature takes 8 bytes and the chunk's length and name 8 more, so the width is at 16
    // and the height at 20.
    put(16, width);
    put(20, height);
    // The checksum covers the chunk's name and its 13 bytes of data, 17 from offset 12. It must be
    // reckoned after both sizes are in place, or the file would be refused for its checksum and
    // not for its size.
    put(29, crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(file.data() + 12), 17));
    return file;
}

TEST(ScaledPng, GivesUpOnBrokenData) {
    const auto whole = wavePng({61, 47, PNG_COLOR_TYPE_RGB_ALPHA});
    auto badChecksum = whole;
    // Flips one bit of the compressed pixels, 16 bytes into the chunk's data, and leaves the
    // stored checksum as it was.
    badChecksum[badChecksum.find("IDAT") + 20] ^= 1;
    const std::string broken[] = {"", whole.substr(0, 8), whole.substr(0, whole.size() / 2), badChecksum,
        withDeclaredSize(whole, 60'000, 60'000), withDeclaredSize(whole, 100'000, 1)};
    for (const auto& file : broken) {
        EXPECT_TRUE(readScaledPng(QByteArray::fromStdString(file), {20, 15}, ample).isNull()) << &file - broken;
    }
    // Rewriting the true size leaves the file readable, so the two refusals above come from the
    // sizes themselves.
    EXPECT_FALSE(readScaledPng(QByteArray::fromStdString(withDeclaredSize(whole, 61, 47)), {20, 15}, ample).isNull());
}

/// As Qt's reader gives the whole picture, in the kit's formats, resampled to `size` where that is smaller.
QImage decodedByQt(const std::string& file, QSize size) {
    auto image = QImage::fromData(QByteArray::fromStdString(file), "png");
    if (image.isNull()) return {};
    // Pictures are never enlarged: a larger `size` is cut to that of the picture, which is then
    // returned unmixed.
    size = size.boundedTo(image.size());
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (size == image.size()) return image;
    return painting::resampled(image, size, {0, 0, size.width(), size.height()});
}

/// Samples of a few far apart values, which often tie for Paeth's filter.
int noise(int x, int y, int channel) {
    // The unsigned products wrap around, which is well defined. The result is one of 0, 51, 102,
    // 153, 204 and 255; for (1, 0) and channel 0 it is 73,856,093 % 7919 = 3499, then 3499 % 6 =
    // 1, which gives 51.
    const auto hash = (std::uint32_t(x) * 73'856'093) ^ (std::uint32_t(y) * 19'349'663)
        ^ (std::uint32_t(channel) * 83'492'791);
    return int(hash % 7919 % 6 * 51);
}

TEST(PlainPng, ReadsPixelForPixelWhatQtReadsAndResamples) {
#ifndef __SSE2__
    GTEST_SKIP() << "Only processors with SSE2 read PNG here.";
#endif
    constexpr int width = 61, height = 47;
    const auto kind = [](int colourType, std::optional<int> filters = {}) {
        return PngLayout{.width = width, .height = height, .colourType = colourType, .filters = filters};
    };
    auto inManyChunks = kind(PNG_COLOR_TYPE_RGB);
    // The rows come to 47 × (1 + 61 × 3) = 8648 bytes before compression, so chunks of 500 split
    // the stream at places unrelated to the rows.
    inManyChunks.chunkBytes = 500;
    const struct {
        const char* name;
        PngLayout layout;
    } samples[] = {
        {"grey", kind(PNG_COLOR_TYPE_GRAY)},
        {"grey, by Paeth's filter", kind(PNG_COLOR_TYPE_GRAY, PNG_FILTER_PAETH)},
        {"grey and alpha, by averages", kind(PNG_COLOR_TYPE_GRAY_ALPHA, PNG_FILTER_AVG)},
        {"colour, unfiltered", kind(PNG_COLOR_TYPE_RGB, PNG_FILTER_NONE)},
        {"colour, by the left", kind(PNG_COLOR_TYPE_RGB, PNG_FILTER_SUB)},
        {"colour, by the row above", kind(PNG_COLOR_TYPE_RGB, PNG_FILTER_UP)},
        {"colour, by averages", kind(PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG)},
        {"colour, by Paeth's filter", kind(PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH)},
        {"colour, by any filter", kind(PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS)},
        {"colour and alpha, by averages", kind(PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_AVG)},
        {"colour and alpha, by Paeth's filter", kind(PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH)},
        {"colour and alpha, by any filter", kind(PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS)},
        {"colour, in many chunks", inManyChunks},
    };
    for (const auto& [name, layout] : samples) {
        const auto file = pngFile(layout, noise);
        for (const QSize size : {QSize(width, height), QSize(20, 15), QSize(60, 9), QSize(1, 1)}) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.width() << " x " << size.height());
            // The limit is exactly the picture's 2867 pixels, which must still be accepted.
            const auto image = readPlainPng(QByteArray::fromStdString(file), size, width * height);
            ASSERT_TRUE(image);
            const auto expected = decodedByQt(file, size);
            EXPECT_EQ(image->format(), expected.format());
            // Equal to the last bit, unlike the scaled reader, which is allowed a difference of 2.
            EXPECT_EQ(*image, expected);
        }
    }
}

TEST(PlainPng, LeavesOtherKindsAndBrokenFilesToTheOtherReaders) {
    const auto colour = [](int depth) { return PngLayout{61, 47, PNG_COLOR_TYPE_RGB, depth}; };
    auto palette = PngLayout{61, 47, PNG_COLOR_TYPE_PALETTE};
    palette.palette = paletteOf(256);
    auto transparent = colour(8);
    transparent.transparent = transparentAt(1, 0, 255);
    auto interlaced = colour(8);
    interlaced.isInterlaced = true;

    const auto whole = wavePng(colour(8));
    auto badChecksum = whole;
    badChecksum[badChecksum.find("IDAT") + 20] ^= 1;
    // The chunk's length stands 4 bytes before its name, so a cut here drops the whole closing
    // chunk.
    const auto end = whole.find("IEND") - 4;
    const std::string files[] = {wavePng({61, 47, PNG_COLOR_TYPE_GRAY, 4}), wavePng(colour(16)), wavePng(palette),
        wavePng(transparent), wavePng(interlaced), "", whole.substr(0, 8), whole.substr(0, whole.size() / 2),
        whole.substr(0, end), badChecksum, withDeclaredSize(whole, 60'000, 60'000), withDeclaredSize(whole, 61, 46)};
    for (const auto& file : files) {
        // The index of the file is printed, since most of them have no readable name.
        EXPECT_FALSE(readPlainPng(QByteArray::fromStdString(file), {20, 15}, 1 << 20)) << &file - files;
    }
    // One pixel less than the picture has is refused, though the file itself is sound.
    EXPECT_FALSE(readPlainPng(QByteArray::fromStdString(whole), {20, 15}, 61 * 47 - 1));

    // The kit makes of them what Qt's reader makes, at either size.
    for (const auto& file : files) {
        for (const QSize size : {QSize(61, 47), QSize(20, 15)}) {
            SCOPED_TRACE(testing::Message() << &file - files << " at " << size.width() << " x " << size.height());
            // Where neither side yields an image, two null images compare as equal.
            EXPECT_EQ(decodedWhole(file, size), decodedByQt(file, size));
        }
    }
}

/// `file` with a chunk of `name` and `body` put in before the first chunk of pixels.
std::string withChunkBeforePixels(std::string file, std::string_view name, std::string_view body) {
    std::string chunk(4, '\0');
    // The length counts the body alone, without the name or the checksum.
    for (int byte = 0; byte < 4; ++byte) chunk[byte] = char(body.size() >> (24 - 8 * byte));
    chunk.append(name).append(body);
    // Covers the name and body but not the length, so it skips 4 bytes. It is reckoned before its
    // own bytes are appended to the chunk.
    const auto sum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data() + 4), chunk.size() - 4);
    for (int byte = 0; byte < 4; ++byte) chunk += char(sum >> (24 - 8 * byte));
    // Goes in ahead of the length field of the first pixel chunk, 4 bytes before its name.
    return file.insert(file.find("IDAT") - 4, chunk);
}

TEST(PngHeader, TellsWhatQtsReaderTells) {
    const auto whole = wavePng({61, 47, PNG_COLOR_TYPE_RGB});
    const auto pixels = whole.find("IDAT") - 4;
    // Big-endian, with one entry: the orientation of a picture to be turned a quarter clockwise.
    const std::string onItsSide("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    auto palette = PngLayout{61, 47, PNG_COLOR_TYPE_PALETTE};
    palette.palette = paletteOf(16);
    const auto withPalette = wavePng(palette);
    const auto paletteAt = withPalette.find("PLTE") - 4;
    auto badHeaderSum = whole;
    // Byte 29 is the first of the header's checksum, so the header's values stay intact and only
    // the sum is wrong.
    badHeaderSum[29] ^= 1;
    auto badSignature = whole;
    badSignature[6] ^= 1;
    // Keeps the length and name of the first pixel chunk and none of its data.
    const auto pixelsBeyondTheEnd = whole.substr(0, pixels + 8);
    const auto grey = wavePng({61, 47, PNG_COLOR_TYPE_GRAY});

    // An empty size stands for a file that must not load at all.
    const std::optional<QSize> upright(QSize(61, 47)), none;
    const struct {
        const char* name;
        std::string file;
        std::optional<QSize> size;
    } samples[] = {
        {"plain", whole, upright},
        // Qt's reader leaves a PNG as it is stored.
        {"with an orientation", withChunkBeforePixels(whole, "eXIf", onItsSide), upright},
        {"with a suggested palette", withChunkBeforePixels(whole, "PLTE", std::string(48, '\7')), upright},
        {"with a text of an unknown kind", withChunkBeforePixels(whole, "abcd", "text"), upright},
        {"with the first chunk of pixels cut short", pixelsBeyondTheEnd, upright},
        // Which libpng passes over.
        {"with a palette where none belongs", withChunkBeforePixels(grey, "PLTE", std::string(48, '\7')), upright},
        {"claiming fewer rows", withDeclaredSize(whole, 61, 46), QSize(61, 46)},
        {"claiming more columns than libpng reads", withDeclaredSize(whole, 1'000'001, 1), none},
        // Which Qt reads, though not within budget.
        {"claiming more pixels than are decoded", withDeclaredSize(whole, 60'000, 60'000), none},
        {"cut within its header", whole.substr(0, 20), none},
        {"cut before its pixels", whole.substr(0, pixels), none},
        {"with a broken header", badHeaderSum, none},
        {"with a broken signature", badSignature, none},
        {"of a palette without one", withPalette.substr(0, paletteAt) + withPalette.substr(paletteAt + 60), none},
        {"with a chunk that libpng must understand", withChunkBeforePixels(whole, "ABCD", "text"), none},
        {"with a chunk of no name", withChunkBeforePixels(whole, "ab1d", "text"), none},
    };
    for (const auto& [name, file, size] : samples) {
        SCOPED_TRACE(name);
        const auto picture = loaded(file);
        // The kit's size is in floating point and is rounded to whole pixels for the comparison; a
        // file that did not load counts as `none`.
        EXPECT_EQ(picture ? std::optional(QSizeF(picture->size().width, picture->size().height).toSize()) : none, size);
        // Files that load must also decode as Qt's reader decodes them, even where their pixels
        // are cut short or too many for the claimed size.
        if (size) {
            EXPECT_EQ(decodedWhole(file, {20, 15}), decodedByQt(file, {20, 15}));
        }
    }
}

} // namespace
} // namespace platform
