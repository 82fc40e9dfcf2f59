#pragma once

#include <QImage>
#include <QSvgRenderer>

#include <memory>

// Both decoders take data from anywhere, and run on any thread.

namespace platform {

inline constexpr qint64 largestPictureFile = 32 << 20;

/// No bytes unless it is a regular file of a reasonable size.
QByteArray readPictureFile(const QString& path);

struct DecodedBitmap {
    /// Null when the data is no PNG, JPEG or WebP picture, or one that would take too much memory to decode.
    QImage image;
    /// In pixels, before it was scaled down.
    QSize fullSize;
};

/// Upright, and scaled down to about `pixelLimit` pixels if it has more.
DecodedBitmap decodeBitmap(const QByteArray& data, int pixelLimit);

/// Null when the data is no SVG drawing, one that refers to other files, or one of too many elements to draw in time.
std::unique_ptr<QSvgRenderer> decodeDrawing(const QByteArray& data);

/// The size of the same shape that has about `pixelCount` pixels.
QSize sizeWithArea(QSizeF shape, int pixelCount);

} // namespace platform
