/*
 * Scales a picture down in one pass, holding sums only for result rows that are still open. Each
 * call of add shrinks one source row across and adds it, weighted, to the open result rows that it
 * reaches; finish writes a row out once its last source row has come. So rows must arrive in order
 * from the top, one a call.
 */
#include "Platform/Qt/Painting/RowScaling.h"

#include "Platform/Qt/Painting/PixelLoop.h"

#include <QRgb>

namespace platform::painting {
namespace {

/// The row mixed across to the pixels of the result.
template <int channelCount>
void reduce(const uchar* __restrict row, const Filter& filter, std::uint8_t* __restrict reduced) {
    const auto* weight = filter.weights.data();
    for (std::size_t x = 0; x < filter.firsts.size(); ++x) {
        std::uint32_t sum[channelCount];
        // Starting from half a unit makes the division below round to the nearest instead of down.
        std::fill_n(sum, channelCount, halfWeight);
        const auto* source = row + filter.firsts[x] * channelCount;
        for (int tap = 0; tap < filter.taps; ++tap, ++weight, source += channelCount) {
            for (int channel = 0; channel < channelCount; ++channel) sum[channel] += source[channel] * *weight;
        }
        for (int channel = 0; channel < channelCount; ++channel) *reduced++ = sum[channel] / wholeWeight;
    }
}

int mostOpenRows(const Filter& rows) {
    int most = 1;
    // Counts the rows that start before this one ends; `last` never moves back, which needs
    // `firsts` that never fall. With 4 taps and firsts 0, 2 and 4, row 0 ends before 4, so two
    // rows are open together.
    for (std::size_t first = 0, last = 0; first < rows.firsts.size(); ++first) {
        while (last < rows.firsts.size() && rows.firsts[last] < rows.firsts[first] + rows.taps) ++last;
        most = std::max(most, int(last - first));
    }
    return most;
}

} // namespace

// Members are initialised in the order of the class: `openRows_` reads `rows_`, and `sums_` reads
// `reduced_` and `openRows_`.
RowScaler::RowScaler(QSize sourceSize, QSize size, int channelCount, bool isPremultiplying)
    : sourceWidth_(sourceSize.width())
    , columns_(sourceSize.width(), size.width(), 0, size.width())
    , rows_(sourceSize.height(), size.height(), 0, size.height())
    , channelCount_(channelCount)
    , isPremultiplying_(isPremultiplying)
    , openRows_(mostOpenRows(rows_))
    , reduced_(std::size_t(size.width()) * channelCount)
    , sums_(reduced_.size() * openRows_, halfWeight) {}

std::size_t RowScaler::byteCount() const {
    const auto weights = columns_.weights.size() + rows_.weights.size();
    const auto firsts = columns_.firsts.size() + rows_.firsts.size();
    return weights * sizeof(std::uint16_t) + firsts * sizeof(int) + reduced_.size()
        + sums_.size() * sizeof(std::uint32_t);
}

PLATFORM_PIXEL_LOOP void RowScaler::add(uchar* row, QImage& result) {
    if (isPremultiplying_) {
        auto* const pixels = reinterpret_cast<QRgb*>(row);
        // Done before any mixing, so that the colour of transparent pixels does not bleed into
        // their neighbours.
        std::transform(pixels, pixels + sourceWidth_, pixels, [](QRgb pixel) { return qPremultiply(pixel); });
    }
    channelCount_ == 1 ? reduce<1>(row, columns_, reduced_.data()) : reduce<4>(row, columns_, reduced_.data());

    const int height = int(rows_.firsts.size());
    for (int y = nextRow_; y < height && rows_.firsts[y] <= sourceRow_; ++y) {
        // Rows that ended earlier are behind `nextRow_`, so the offset from the row's first stays
        // below `taps`.
        const std::uint32_t weight = rows_.weights[y * rows_.taps + sourceRow_ - rows_.firsts[y]];
        if (weight == 0) continue;
        // Open rows are consecutive and at most `openRows_` in number, so no two share a slot.
        auto* const sums = &sums_[(y % openRows_) * reduced_.size()];
        for (std::size_t index = 0; index < reduced_.size(); ++index) sums[index] += reduced_[index] * weight;
    }
    for (; nextRow_ < height && rows_.firsts[nextRow_] + rows_.taps - 1 <= sourceRow_; ++nextRow_) {
        finish(nextRow_, result);
    }
    ++sourceRow_;
}

void RowScaler::finish(int y, QImage& result) {
    auto* const sums = &sums_[(y % openRows_) * reduced_.size()];
    auto* const pixels = reinterpret_cast<QRgb*>(result.scanLine(y));
    if (channelCount_ == 1) {
        for (std::size_t x = 0; x < reduced_.size(); ++x) pixels[x] = qRgb(0, 0, 0) | sums[x] / wholeWeight * 0x010101;
    } else {
        auto* const bytes = reinterpret_cast<uchar*>(pixels);
        for (std::size_t index = 0; index < reduced_.size(); ++index) bytes[index] = sums[index] / wholeWeight;
    }
    // The slot passes to row `y + openRows_`, which has to start from the rounding half as well.
    std::fill_n(sums, reduced_.size(), halfWeight);
}

} // namespace platform::painting
