#pragma once

#include "Platform/Export.h"

#include <QImage>

#include <chrono>
#include <optional>

// Reads a PNG a row at a time and shrinks it as it goes, so that it takes a few rows of the whole picture beside the
// pixels that it gives, where a whole decode takes every one of them.

namespace platform {

struct DecodingBudget {
    /// Beside the pixels that it gives.
    qint64 bytes;
    /// Of this thread's own time.
    std::chrono::nanoseconds time;
};

/// The bytes that `readScaledPng` takes for `data` at `size`; none where it is no PNG or `size` is empty. Reads the
/// header only.
std::optional<qint64> bytesToReadScaledPng(const QByteArray& data, QSize size);

/// The PNG at `size`, which is no larger than its own: premultiplied ARGB32, or RGB32 where it is opaque. An
/// interlaced one is read whole first. Null where it is broken, or where reading it would run past `budget`.
PLATFORM_API QImage readScaledPng(const QByteArray& data, QSize size, const DecodingBudget& budget);

} // namespace platform
