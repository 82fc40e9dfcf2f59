#include "Platform/Qt/Painting/Resampling.h"

#include "Platform/Qt/Painting/PixelLoop.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace platform::painting {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are taken to be blue, green, red, alpha");

/// The channels of two pixels, in one vector register.
using PixelPair [[gnu::vector_size(16)]] = std::uint16_t;
using PixelPairHalves [[gnu::vector_size(16)]] = std::uint64_t;
using PackedPixelPair [[gnu::vector_size(8)]] = std::uint8_t;

/// Sixteen bytes of a row, and their channels widened for a weighted sum.
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using WideBytes [[gnu::vector_size(32)]] = std::uint16_t;

/// Mixes the source rows for row `y` of the result into `channels`, from the byte at `offset` on, in one pass: each
/// sum stays in a register until it is whole.
void mixRows(std::span<const uchar* const> rows, const std::uint16_t* weights, int offset,
    std::span<std::uint16_t> channels, auto taps) {
    std::size_t at = 0;
    for (; at + sizeof(Bytes) <= channels.size(); at += sizeof(Bytes)) {
        WideBytes sum = WideBytes{} + halfWeight;
        for (int tap = 0; tap < taps; ++tap) {
            Bytes bytes;
            std::memcpy(&bytes, rows[tap] + offset + at, sizeof bytes);
            sum += __builtin_convertvector(bytes, WideBytes) * weights[tap];
        }
        sum /= wholeWeight;
        std::memcpy(&channels[at], &sum, sizeof sum);
    }
    for (; at < channels.size(); ++at) {
        std::uint16_t sum = halfWeight;
        for (int tap = 0; tap < taps; ++tap) sum += rows[tap][offset + at] * weights[tap];
        channels[at] = sum / wholeWeight;
    }
}

/// Rows of no weight at either end are left out, as the tent often leaves its last one. The common counts of taps,
/// those of shrinking by up to half again, are unrolled.
void mixRows(
    std::span<const uchar* const> rows, const Filter& filter, int y, int offset, std::span<std::uint16_t> channels) {
    const auto* weights = &filter.weights[y * filter.taps];
    int first = 0, end = filter.taps;
    while (end - first > 1 && weights[end - 1] == 0) --end;
    while (end - first > 1 && weights[first] == 0) ++first;
    rows = rows.subspan(first, end - first);
    weights += first;
    switch (rows.size()) {
    case 1: return mixRows(rows, weights, offset, channels, std::integral_constant<int, 1>());
    case 2: return mixRows(rows, weights, offset, channels, std::integral_constant<int, 2>());
    case 3: return mixRows(rows, weights, offset, channels, std::integral_constant<int, 3>());
    case 4: return mixRows(rows, weights, offset, channels, std::integral_constant<int, 4>());
    default: return mixRows(rows, weights, offset, channels, int(rows.size()));
    }
}

} // namespace

/// Mixes neighbours within a row, for two pixels of the result at a time.
class ColumnMixer {
public:
    /// The filter is one for an even number of pixels.
    ColumnMixer(const Filter& filter, int channelCount, bool isOpaque)
        : taps_(filter.taps)
        , channelCount_(channelCount)
        , alpha_(isOpaque ? PixelPair{0, 0, 0, 255, 0, 0, 0, 255} : PixelPair{}) {
        for (const int first : filter.firsts) starts_.push_back((first - filter.firsts.front()) * channelCount);
        weights_.reserve(filter.weights.size() / 2);
        for (std::size_t pair = 0; pair < filter.weights.size(); pair += 2 * taps_) {
            for (int tap = 0; tap < taps_; ++tap) {
                const auto left = filter.weights[pair + tap];
                const auto right = filter.weights[pair + taps_ + tap];
                weights_.push_back(PixelPair{left, left, left, left, right, right, right, right});
            }
        }
    }

    /// The common counts of taps, those of shrinking by up to half again, are unrolled.
    void mix(const std::uint16_t* channels, uchar* row) const {
        switch (taps_) {
        case 2: return mix(channels, row, std::integral_constant<int, 2>());
        case 3: return mix(channels, row, std::integral_constant<int, 3>());
        case 4: return mix(channels, row, std::integral_constant<int, 4>());
        default: return mix(channels, row, taps_);
        }
    }

private:
    void mix(const std::uint16_t* channels, uchar* __restrict row, auto taps) const {
        const PixelPair* weight = weights_.data();
        for (std::size_t x = 0; x < starts_.size(); x += 2) {
            PixelPair sum = PixelPair{} + halfWeight;
            for (int tap = 0; tap < taps; ++tap) {
                const auto pixelFor = [&](std::size_t column) {
                    std::uint64_t pixel;
                    std::memcpy(&pixel, channels + starts_[column] + tap * channelCount_, sizeof pixel);
                    return pixel;
                };
                sum += PixelPair(PixelPairHalves{pixelFor(x), pixelFor(x + 1)}) * *weight++;
            }
            const auto packed = __builtin_convertvector(sum >> 8 | alpha_, PackedPixelPair);
            std::memcpy(row + x * sizeof(QRgb), &packed, sizeof packed);
        }
    }

    int taps_;
    int channelCount_;
    PixelPair alpha_;
    std::vector<int> starts_;
    std::vector<PixelPair> weights_;
};

RowResampler::RowResampler(QSize sourceSize, int channelCount, bool isOpaque, QSize size, PixelRect part)
    : columns_(sourceSize.width(), size.width(), part.left, part.width() + part.width() % 2)
    , rows_(sourceSize.height(), size.height(), part.top, part.height())
    , offset_(columns_.firsts.front() * channelCount)
    , mixer_(std::make_unique<const ColumnMixer>(columns_, channelCount, isOpaque))
    // One more, since a pixel of three channels is read as four.
    , channels_((columns_.firsts.back() + columns_.taps) * channelCount - offset_ + 1) {}

RowResampler::~RowResampler() = default;

PLATFORM_PIXEL_LOOP void RowResampler::mix(int y, std::span<const uchar* const> sourceRows, uchar* into) {
    mixRows(sourceRows, rows_, y, offset_, {channels_.data(), channels_.size() - 1});
    mixer_->mix(channels_.data(), into);
}

QImage resampled(const QImage& source, QSize size, PixelRect part, QImage into) {
    const int evenWidth = part.width() + part.width() % 2;
    const bool isOpaque = !source.hasAlphaChannel();
    RowResampler resampler(source.size(), source.depth() / 8, isOpaque, size, part);

    const bool isGiven = !into.isNull();
    QImage result = isGiven
        ? std::move(into)
        : QImage(evenWidth, part.height(), isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    std::vector<const uchar*> rows(resampler.taps());
    for (int y = 0; y < part.height(); ++y) {
        for (int tap = 0; tap < resampler.taps(); ++tap) rows[tap] = source.constScanLine(resampler.firstRow(y) + tap);
        resampler.mix(y, rows, result.scanLine(y));
    }
    return isGiven || evenWidth == part.width() ? result : result.copy(0, 0, part.width(), part.height());
}

} // namespace platform::painting
