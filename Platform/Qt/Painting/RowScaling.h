#pragma once

#include "Platform/Qt/Painting/Filter.h"

#include <QImage>

namespace platform::painting {

/// Shrinks a picture that arrives a row at a time, with the filter of `resampled`, while it keeps only a few rows
/// of the result.
class RowScaler {
public:
    /// For rows of `sourceSize.width()` pixels of one byte of grey, or of four of blue, green, red and alpha, which
    /// it premultiplies where `isPremultiplying`. `size` is no larger than `sourceSize`.
    RowScaler(QSize sourceSize, QSize size, int channelCount, bool isPremultiplying);

    /// The bytes that it holds.
    std::size_t byteCount() const;

    /// Takes the next row, which it changes, and finishes the rows of `result` that need no later one. `result` is
    /// of its size, RGB32 or premultiplied ARGB32.
    void add(uchar* row, QImage& result);

private:
    void finish(int y, QImage& result);

    int sourceWidth_;
    Filter columns_;
    Filter rows_;
    int channelCount_;
    bool isPremultiplying_;
    /// The next source row, and the first row of the result that is not finished.
    int sourceRow_ = 0;
    int nextRow_ = 0;
    /// How many rows of the result take some of the same source row, at most.
    int openRows_;
    std::vector<std::uint8_t> reduced_;
    /// Weighted sums of reduced rows, for each open row of the result in turn.
    std::vector<std::uint32_t> sums_;
};

} // namespace platform::painting
