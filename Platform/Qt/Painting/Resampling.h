#pragma once

#include "Platform/Export.h"
#include "Platform/Qt/Painting/Filter.h"
#include "Platform/Rendering/PixelRect.h"

#include <QImage>

#include <memory>
#include <span>

namespace platform::painting {

class ColumnMixer;

/// The pixels in `part` of `source` stretched to `size`: interpolated where it grows, averaged where it shrinks.
/// `source` is BGR888, RGB32 or premultiplied ARGB32; the result is one of the last two. It is made in `into` where
/// that is given: an image of the part's size and the result's format, whose rows have room for an even number of
/// pixels.
PLATFORM_API QImage resampled(const QImage& source, QSize size, PixelRect part, QImage into = {});

/// Makes the rows of `resampled` one at a time, for a source that comes a row at a time: row `y` of the result takes
/// the source rows from `firstRow(y)` on, `taps()` of them, and the first of them never falls as `y` grows.
class RowResampler {
public:
    /// For source rows of `sourceSize.width()` pixels of `channelCount` bytes (three of blue, green and red, or four
    /// with alpha, or a filler where `isOpaque`).
    RowResampler(QSize sourceSize, int channelCount, bool isOpaque, QSize size, PixelRect part);
    ~RowResampler();

    RowResampler(const RowResampler&) = delete;
    RowResampler& operator=(const RowResampler&) = delete;

    int firstRow(int y) const { return rows_.firsts[y]; }
    int taps() const { return rows_.taps; }

    /// Row `y` of the result, from the source rows that it takes, in order. `into` has room for an even number of
    /// pixels.
    void mix(int y, std::span<const uchar* const> sourceRows, uchar* into);

private:
    Filter columns_;
    Filter rows_;
    int offset_;
    std::unique_ptr<const ColumnMixer> mixer_;
    /// Of the channels, those mixed from the source rows; the rest are never weighed.
    std::size_t mixedCount_;
    std::vector<std::uint16_t> channels_;
};

} // namespace platform::painting
