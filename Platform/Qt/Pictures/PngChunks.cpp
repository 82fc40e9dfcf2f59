#include "Platform/Qt/Pictures/PngChunks.h"

#include <algorithm>
#include <libdeflate.h>

namespace platform {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// The longest side that libpng reads.
constexpr std::uint32_t longestSide = 1'000'000;
/// Well within what libpng takes of a chunk other than the pixels.
constexpr std::uint32_t longestChunk = 1 << 20;
/// More chunks before the pixels than a picture has, short of libpng's limit.
constexpr int mostChunks = 64;

bool isKnownDepth(int colourType, int depth) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

bool isLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

/// The bytes of the rows once inflated, each with its filter. A first chunk of pixels no longer than that is well
/// within what libpng takes; a longer one is left to it.
std::uint64_t inflatedSize(std::uint32_t width, std::uint32_t height, int channelCount, int depth) {
    return (std::uint64_t(width) * channelCount * depth + 7) / 8 * height + height;
}

} // namespace

std::optional<PngChunk> pngChunkAt(const QByteArray& data, qsizetype& at) {
    if (data.size() - at < 12) return {};
    const auto* const start = reinterpret_cast<const uchar*>(data.constData()) + at;
    const std::uint32_t length = bigEndian(start);
    if (length > 0x7FFF'FFFF || qint64(length) > data.size() - at - 12) return {};
    const uchar* const body = start + 8;
    if (libdeflate_crc32(0, start + 4, length + 4) != bigEndian(body + length)) return {};
    at += qsizetype(length) + 12;
    return PngChunk{{reinterpret_cast<const char*>(start + 4), 4}, body, length};
}

std::optional<PngChunk> pngHeaderChunk(const QByteArray& data, qsizetype& at) {
    if (!data.startsWith(QByteArrayView(pngSignature.data(), qsizetype(pngSignature.size())))) return {};
    at = qsizetype(pngSignature.size());
    auto header = pngChunkAt(data, at);
    if (!header || header->name != "IHDR" || header->length != 13) return {};
    return header;
}

std::optional<QSize> uprightPngSize(const QByteArray& data) {
    qsizetype at = 0;
    const auto header = pngHeaderChunk(data, at);
    if (!header) return {};
    const uchar* const fields = header->body;
    const std::uint32_t width = bigEndian(fields), height = bigEndian(fields + 4);
    const int depth = fields[8], colourType = fields[9];
    const bool isPalette = colourType == 3;
    if (width == 0 || height == 0 || width > longestSide || height > longestSide) return {};
    if (!isKnownDepth(colourType, depth) || fields[10] || fields[11] || fields[12] > 1) return {};

    bool hasPalette = false;
    for (int count = 0; count < mostChunks; ++count) {
        // The pixels: libpng reads no more than the length and the name of their first chunk here.
        if (data.size() - at >= 8 && QByteArrayView(data).sliced(at + 4, 4) == "IDAT") {
            const auto length = bigEndian(reinterpret_cast<const uchar*>(data.constData()) + at);
            const bool isInLimits = length <= inflatedSize(width, height, pngChannelCount(colourType), depth);
            return isInLimits && (hasPalette || !isPalette) ? std::optional(QSize(int(width), int(height)))
                                                            : std::nullopt;
        }
        const auto chunk = pngChunkAt(data, at);
        if (!chunk || chunk->length > longestChunk || !std::ranges::all_of(chunk->name, isLetter)) return {};
        // An orientation is left to Qt's reader, which tells whether the picture is turned.
        if (chunk->name == "eXIf") return {};
        const bool isCritical = !(chunk->name[0] & 0x20);
        if (!isCritical) continue;
        // A palette, once, for a picture in colour; no other chunk that libpng must understand.
        const bool isPaletteAllowed = (colourType & 2) && !hasPalette;
        const bool isWholePalette = chunk->length && chunk->length <= 3 * 256 && chunk->length % 3 == 0;
        if (chunk->name != "PLTE" || !isPaletteAllowed || !isWholePalette) return {};
        hasPalette = true;
    }
    return {};
}

} // namespace platform
