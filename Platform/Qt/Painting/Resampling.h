#pragma once

#include "Platform/Rendering/PixelRect.h"

#include <QImage>

namespace platform::painting {

/// The pixels in `part` of `source` stretched to `size`: interpolated where it grows, averaged where it shrinks.
/// `source` is BGR888, RGB32 or premultiplied ARGB32; the result is one of the last two. It is made in `into` where
/// that is given: an image of the part's size and the result's format, whose rows have room for an even number of
/// pixels.
QImage resampled(const QImage& source, QSize size, PixelRect part, QImage into = {});

} // namespace platform::painting
