#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string_view>

// The chunks of a PNG file, read from its bytes.

namespace platform {

inline std::uint32_t bigEndian(const uchar* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

struct PngChunk {
    std::string_view name;
    const uchar* body;
    std::uint32_t length;
};

/// The chunk at `at`, which moves past it. None where the file ends within it or its check sum fails.
std::optional<PngChunk> pngChunkAt(const QByteArray& data, qsizetype& at);
/// The header, which a PNG opens with, with `at` moved past it. None where the file does not open with a whole one.
std::optional<PngChunk> pngHeaderChunk(const QByteArray& data, qsizetype& at);

/// The channels of a pixel of a PNG's colour type.
inline int pngChannelCount(int colourType) {
    return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
}

/// The size in the header of a PNG that libpng reads up to its pixels as it stands, and that carries nothing that
/// could turn it. None for any other: a broken or unusual header, a palette out of place, an orientation. Reads the
/// chunks before the pixels only.
std::optional<QSize> uprightPngSize(const QByteArray& data);

} // namespace platform
