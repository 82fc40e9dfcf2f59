#pragma once

#include "Platform/Export.h"

#include <QImage>

#include <optional>

// Most photographs come as PNG of eight bits a channel, not interlaced. Those are inflated at once and their rows
// unfiltered, converted and resampled in one pass, which is several times quicker than libpng's rows and a scaling
// after. Their pixels are those of Qt's reader, resampled by `painting::resampled`.

namespace platform {

/// The PNG at `size`, which is no larger than its own: premultiplied ARGB32, or RGB32 where it has no alpha. None
/// where it is of another kind (a palette, a transparent colour, other than eight bits, interlaced), larger than
/// `mostPixels`, or broken in any way: those are left to the other readers, which tell what they can make of them.
PLATFORM_API std::optional<QImage> readPlainPng(const QByteArray& data, QSize size, qint64 mostPixels);

} // namespace platform
