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

/// Mixes a few source rows for row `y` of the result into `channels` in one pass, each sum kept in a register until it
/// is whole.
template <int taps>
void mixRows(
    std::span<const uchar* const> rows, const std::uint16_t* weights, int offset, std::span<std::uint16_t> channels) {
    const uchar* __restrict starts[taps];
    std::uint16_t weightOf[taps];
    for (int tap = 0; tap < taps; ++tap) {
        starts[tap] = rows[tap] + offset;
        weightOf[tap] = weights[tap];
    }
    std::uint16_t* __restrict const mixed = channels.data();
    for (std::size_t at = 0; at < channels.size(); ++at) {
        std::uint16_t sum = halfWeight;
        for (int tap = 0; tap < taps; ++tap) sum += starts[tap][at] * weightOf[tap];
        mixed[at] = sum / wholeWeight;
    }
}

/// Mixes many rows a pass for each.
void mixRows(
    std::span<const uchar* const> rows, const std::uint16_t* weights, int offset, std::span<std::uint16_t> channels) {
    std::fill(channels.begin(), channels.end(), halfWeight);
    for (std::size_t tap = 0; tap < rows.size(); ++tap) {
        const auto add = [weight = weights[tap]](std::uint16_t sum, uchar byte) { return sum + byte * weight; };
        std::transform(channels.begin(), channels.end(), rows[tap] + offset, channels.begin(), add);
    }
    for (auto& channel : channels) channel /= wholeWeight;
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
    case 1: return mixRows<1>(rows, weights, offset, channels);
    case 2: return mixRows<2>(rows, weights, offset, channels);
    case 3: return mixRows<3>(rows, weights, offset, channels);
    case 4: return mixRows<4>(rows, weights, offset, channels);
    default: return mixRows(rows, weights, offset, channels);
    }
}

} // namespace

/// Mixes neighbours within a row, for two pixels of the result at a time.
class ColumnMixer {
public:
    /// Pixels of four channels, of three or four taps, are read as a run of this many neighbours, which fills one
    /// vector. Fewer taps would leave too much of it unweighed.
    static constexpr int neighbourCount = 4;

    /// The filter is one for an even number of pixels.
    ColumnMixer(const Filter& filter, int channelCount, bool isOpaque)
        : taps_(filter.taps)
        , channelCount_(channelCount)
        , alpha_(isOpaque ? PixelPair{0, 0, 0, 255, 0, 0, 0, 255} : PixelPair{}) {
        for (const int first : filter.firsts) starts_.push_back((first - filter.firsts.front()) * channelCount);
        if (readsNeighbours()) {
            for (std::size_t column = 0; column < filter.firsts.size(); ++column) {
                auto& weights = neighbourWeights_.emplace_back();
                for (int tap = 0; tap < taps_; ++tap) {
                    const auto weight = filter.weights[column * taps_ + tap];
                    for (int channel = 0; channel < 4; ++channel) weights[4 * tap + channel] = weight;
                }
            }
            return;
        }
        weights_.reserve(filter.weights.size() / 2);
        for (std::size_t pair = 0; pair < filter.weights.size(); pair += 2 * taps_) {
            for (int tap = 0; tap < taps_; ++tap) {
                const auto left = filter.weights[pair + tap];
                const auto right = filter.weights[pair + taps_ + tap];
                weights_.push_back(PixelPair{left, left, left, left, right, right, right, right});
            }
        }
    }

    /// Whether it reads `neighbourCount` pixels from the start of each, which may run past the last tap.
    bool readsNeighbours() const { return channelCount_ == 4 && (taps_ == 3 || taps_ == neighbourCount); }

    /// The common counts of taps, those of shrinking by up to half again, are unrolled.
    void mix(const std::uint16_t* channels, uchar* row) const {
        if (readsNeighbours()) return mixNeighbours(channels, row);
        switch (taps_) {
        case 2: return mix(channels, row, std::integral_constant<int, 2>());
        case 3: return mix(channels, row, std::integral_constant<int, 3>());
        case 4: return mix(channels, row, std::integral_constant<int, 4>());
        default: return mix(channels, row, taps_);
        }
    }

private:
    /// The channels of four neighbouring pixels, and the four halves in which they lie.
    using Neighbours [[gnu::vector_size(32)]] = std::uint16_t;
    using NeighbourHalves [[gnu::vector_size(32)]] = std::uint64_t;

    void store(PixelPair sum, uchar* row) const {
        const auto packed = __builtin_convertvector(sum >> 8 | alpha_, PackedPixelPair);
        std::memcpy(row, &packed, sizeof packed);
    }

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
            store(sum, row + x * sizeof(QRgb));
        }
    }

    /// Weighs the neighbours of both pixels at once, then adds the first two of each to the last two, and those sums.
    void mixNeighbours(const std::uint16_t* channels, uchar* __restrict row) const {
        for (std::size_t x = 0; x < starts_.size(); x += 2) {
            const auto weighed = [&](std::size_t column) {
                Neighbours neighbours;
                std::memcpy(&neighbours, channels + starts_[column], sizeof neighbours);
                return NeighbourHalves(neighbours * neighbourWeights_[column]);
            };
            const NeighbourHalves left = weighed(x), right = weighed(x + 1);
            const auto pairs = Neighbours(__builtin_shufflevector(left, right, 0, 4, 2, 6))
                + Neighbours(__builtin_shufflevector(left, right, 1, 5, 3, 7));
            const PixelPair sum = __builtin_shufflevector(pairs, pairs, 0, 1, 2, 3, 4, 5, 6, 7)
                + __builtin_shufflevector(pairs, pairs, 8, 9, 10, 11, 12, 13, 14, 15) + halfWeight;
            store(sum, row + x * sizeof(QRgb));
        }
    }

    int taps_;
    int channelCount_;
    PixelPair alpha_;
    std::vector<int> starts_;
    std::vector<PixelPair> weights_;
    std::vector<Neighbours> neighbourWeights_;
};

RowResampler::RowResampler(QSize sourceSize, int channelCount, bool isOpaque, QSize size, PixelRect part)
    : columns_(sourceSize.width(), size.width(), part.left, part.width() + part.width() % 2)
    , rows_(sourceSize.height(), size.height(), part.top, part.height())
    , offset_(columns_.firsts.front() * channelCount)
    , mixer_(std::make_unique<const ColumnMixer>(columns_, channelCount, isOpaque))
    , mixedCount_((columns_.firsts.back() + columns_.taps) * channelCount - offset_) {
    // Room for a run of neighbours from the last start, and else for a pixel of three channels, read as four.
    const int read = mixer_->readsNeighbours() ? ColumnMixer::neighbourCount - columns_.taps : 0;
    channels_.resize(mixedCount_ + std::size_t(read) * channelCount + 1);
}

RowResampler::~RowResampler() = default;

PLATFORM_PIXEL_LOOP void RowResampler::mix(int y, std::span<const uchar* const> sourceRows, uchar* into) {
    mixRows(sourceRows, rows_, y, offset_, {channels_.data(), mixedCount_});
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
