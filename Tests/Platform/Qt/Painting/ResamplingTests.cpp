/*
 * The resampler is checked against a slow reference that uses the same filter tables but works on
 * one channel of one pixel at a time. Both must agree to the last bit, so the reference also fixes
 * the order of the two passes and where they round. Random pictures of awkward sizes and formats
 * are fed to both.
 */
#include "Platform/Qt/Painting/Filter.h"
#include "Platform/Qt/Painting/Resampling.h"

#include <gmock/gmock.h>

#include <random>

namespace platform::painting {
namespace {

/// The same filter reckoned a channel at a time: the rows mixed and rounded first, then the columns.
QImage plainlyResampled(const QImage& source, QSize size, PixelRect part) {
    const Filter columns(source.width(), size.width(), part.left, part.width());
    const Filter rows(source.height(), size.height(), part.top, part.height());
    // 3 for BGR888 and 4 for the other formats used here.
    const int channelCount = source.depth() / 8;
    const bool isOpaque = !source.hasAlphaChannel();
    QImage result(part.width(), part.height(), isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                // Starting from half a weight makes the division at the end round to the nearest
                // value instead of down.
                int sum = halfWeight;
                for (int column = 0; column < columns.taps; ++column) {
                    int mixed = halfWeight;
                    for (int row = 0; row < rows.taps; ++row) {
                        const uchar* const line = source.constScanLine(rows.firsts[y] + row);
                        const int at = (columns.firsts[x] + column) * channelCount + channel;
                        // The weights lie in runs of `taps`, one run for each row of the result. A
                        // channel that the source lacks counts as 0, which avoids reading the next
                        // pixel's byte.
                        mixed += (channel < channelCount ? line[at] : 0) * rows.weights[y * rows.taps + row];
                    }
                    // The mixed rows are rounded to whole values before the columns are weighed.
                    // Dividing once at the end would give slightly different pixels and break the
                    // exact comparison.
                    sum += mixed / wholeWeight * columns.weights[x * columns.taps + column];
                }
                result.scanLine(y)[4 * x + channel] = isOpaque && channel == 3 ? 255 : sum / wholeWeight;
            }
        }
    }
    return result;
}

TEST(Resampling, MixesAsTheFilterSaysAtEveryCountOfTaps) {
    const struct {
        const char* name;
        QSize sourceSize;
        QImage::Format format;
        QSize size;
        PixelRect part;
    } samples[] = {
        {"three channels, four taps, rows of no whole vector", {675, 41}, QImage::Format_BGR888, {420, 25}, {}},
        {"four channels, four taps", {61, 47}, QImage::Format_ARGB32_Premultiplied, {39, 30}, {}},
        {"a filler for alpha, seven taps", {61, 47}, QImage::Format_RGB32, {20, 15}, {}},
        {"as few rows as taps", {90, 3}, QImage::Format_BGR888, {29, 1}, {}},
        {"as few columns as taps", {3, 90}, QImage::Format_RGB32, {1, 29}, {}},
        {"its own size", {37, 19}, QImage::Format_ARGB32_Premultiplied, {37, 19}, {}},
        {"grown", {13, 9}, QImage::Format_BGR888, {50, 31}, {}},
        {"a part of odd width", {100, 80}, QImage::Format_ARGB32_Premultiplied, {50, 40}, {7, 5, 30, 33}},
        {"a single pixel", {1, 1}, QImage::Format_RGB32, {3, 2}, {}},
    };
    // A fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (const auto& [name, sourceSize, format, size, given] : samples) {
        SCOPED_TRACE(name);
        QImage source(sourceSize, QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, random());
        }
        // Random values are set as plain ARGB first, because the conversion then gives
        // premultiplied pixels whose colours don't exceed their alpha.
        source.convertTo(format);
        const PixelRect part = given.isEmpty() ? PixelRect{0, 0, size.width(), size.height()} : given;
        EXPECT_EQ(resampled(source, size, part), plainlyResampled(source, size, part));
    }
}

} // namespace
} // namespace platform::painting
