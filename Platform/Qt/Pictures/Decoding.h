#pragma once

#include <QImage>
#include <QSvgRenderer>

#include <chrono>
#include <memory>
#include <optional>

// Both decoders take data from anywhere, and run on any thread.

namespace platform {

inline constexpr qint64 largestPictureFile = 32 << 20;
/// How long a decoding thread may run for one picture.
inline constexpr auto decodingTime = std::chrono::seconds(2);

/// How long this thread has run, however busy the machine is.
std::chrono::nanoseconds threadTime();

/// No bytes unless it is a regular file of a reasonable size.
QByteArray readPictureFile(const QString& path);

struct BitmapHeader {
    /// Null when the data is no PNG, JPEG or WebP picture, or one that would take too much memory to decode.
    const char* format = nullptr;
    /// In pixels, upright.
    QSize size;
};

/// Reads no more than the header.
BitmapHeader readBitmapHeader(const QByteArray& data);

/// Upright, at `size` (by default its own) as far as `decodedSize` allows. Null when the data is no bitmap, or one
/// that would take too much memory to decode.
QImage decodeBitmap(const QByteArray& data, std::optional<QSize> size = {});

/// Null when the data is no SVG drawing, one that refers to other files, or one of too many elements to draw in time.
std::unique_ptr<QSvgRenderer> decodeDrawing(const QByteArray& data);

/// The size of the same shape that has about `pixelCount` pixels.
QSize sizeWithArea(QSizeF shape, int pixelCount);

/// The size at which a picture of `ownSize` pixels is decoded to be drawn at `drawnSize`: no larger than its own
/// size for a bitmap, and of no more pixels than a large screen has.
QSize decodedSize(QSize drawnSize, std::optional<QSize> ownSize);

} // namespace platform
