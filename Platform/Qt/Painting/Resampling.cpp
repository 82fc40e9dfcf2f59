#include "Platform/Qt/Painting/Resampling.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are taken to be blue, green, red, alpha");

constexpr int wholeWeight = 256;

/// For each pixel of a stretch of the result, the weights of `taps` neighbouring source pixels: a tent as wide as two
/// pixels of whichever is coarser.
class Filter {
public:
    Filter(int sourceLength, int length, int start, int end) {
        const double step = double(sourceLength) / length;
        const double radius = std::max(1.0, step);
        taps = std::min(int(std::ceil(2 * radius)), sourceLength);
        firsts.reserve(end - start);
        weights.reserve(std::size_t(end - start) * taps);

        for (int index = start; index < end; ++index) {
            const double center = (index + 0.5) * step - 0.5;
            const int first = std::clamp(int(center - radius + 1), 0, sourceLength - taps);
            const auto tent = [&](int tap) { return std::max(0.0, radius - std::abs(first + tap - center)); };
            double total = 0;
            for (int tap = 0; tap < taps; ++tap) total += tent(tap);

            // Rounding the running sum makes the weights add up exactly.
            const double factor = wholeWeight / total;
            double sum = 0.5;
            for (int tap = 0; tap < taps; ++tap) {
                const int before = int(sum);
                sum += tent(tap) * factor;
                weights.push_back(std::uint16_t(int(sum) - before));
            }
            firsts.push_back(first);
        }
    }

    int taps;
    std::vector<int> firsts;
    std::vector<std::uint16_t> weights;
};

/// Mixes the source rows for row `y` of the result into `channels`, from the byte at `offset` on.
void mixRows(const QImage& source, const Filter& filter, int y, int offset, std::span<std::uint16_t> channels) {
    std::fill(channels.begin(), channels.end(), wholeWeight / 2);
    for (int tap = 0; tap < filter.taps; ++tap) {
        const std::uint16_t weight = filter.weights[y * filter.taps + tap];
        const uchar* __restrict bytes = source.constScanLine(filter.firsts[y] + tap) + offset;
        if (weight == 0) continue;
        for (auto& channel : channels) channel += *bytes++ * weight;
    }
    for (auto& channel : channels) channel /= wholeWeight;
}

/// Works on the four channels of a pixel at once, as the quarters of one integer. `knownTaps` is 0 or `filter.taps`.
template <int knownTaps>
void mixColumns(const std::uint16_t* channels, int channelCount, const Filter& filter, QRgb alpha, QRgb* row) {
    const int taps = knownTaps ? knownTaps : filter.taps;
    const int origin = filter.firsts.front();
    const std::uint16_t* weight = filter.weights.data();
    for (const int first : filter.firsts) {
        std::uint64_t sum = 0x0080'0080'0080'0080;
        for (int tap = 0; tap < taps; ++tap) {
            std::uint64_t pixel;
            std::memcpy(&pixel, channels + (first - origin + tap) * channelCount, sizeof pixel);
            sum += pixel * *weight++;
        }
        sum = sum >> 8 & 0x00FF'00FF'00FF'00FF;
        sum |= sum >> 8;
        *row++ = QRgb((sum & 0xFFFF) | (sum >> 16 & 0xFFFF'0000)) | alpha;
    }
}

} // namespace

QImage resampled(const QImage& source, QSize size, PixelRect part) {
    const Filter columns(source.width(), size.width(), part.left, part.right);
    const Filter rows(source.height(), size.height(), part.top, part.bottom);
    const int channelCount = source.depth() / 8;
    const int offset = columns.firsts.front() * channelCount;
    const std::size_t length = (columns.firsts.back() + columns.taps) * channelCount - offset;
    // One more, since a pixel of three channels is read as four.
    std::vector<std::uint16_t> channels(length + 1);

    const bool isOpaque = !source.hasAlphaChannel();
    const auto mix = columns.taps == 2 ? mixColumns<2> : columns.taps == 3 ? mixColumns<3> : mixColumns<0>;
    QImage result(part.width(), part.height(), isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        mixRows(source, rows, y, offset, {channels.data(), length});
        mix(channels.data(), channelCount, columns, isOpaque ? 0xFF000000 : 0,
            reinterpret_cast<QRgb*>(result.scanLine(y)));
    }
    return result;
}

} // namespace platform
