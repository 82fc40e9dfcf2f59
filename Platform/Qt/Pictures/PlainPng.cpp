#include "Platform/Qt/Pictures/PlainPng.h"

#include "Platform/Qt/Painting/Resampling.h"
#include "Platform/Qt/Pictures/Storage.h"

#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <libdeflate.h>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr int grey = 0, colour = 2, greyAlpha = 4, colourAlpha = 6;

std::uint32_t bigEndian(const uchar* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

struct Header {
    int width = 0;
    int height = 0;
    int colourType = 0;
    /// Bytes a pixel, as stored.
    int channelCount = 0;
};

/// The header and the compressed pixels, where the file is whole, every check sum holds, and it is of a kind that
/// is read here.
struct Parts {
    Header header;
    std::vector<uchar> compressed;
};

bool isReadHere(const uchar* ihdr) {
    constexpr int depth = 8, colourType = 9, compression = 10, filter = 11, interlace = 12;
    const int type = ihdr[colourType];
    const bool isKnownType = type == grey || type == colour || type == greyAlpha || type == colourAlpha;
    return ihdr[depth] == 8 && isKnownType && ihdr[compression] == 0 && ihdr[filter] == 0 && ihdr[interlace] == 0;
}

std::optional<Parts> partsOf(const QByteArray& data) {
    const auto* const bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (!data.startsWith(QByteArrayView(signature.data(), qsizetype(signature.size())))) return {};
    Parts parts;
    enum { before, within, after } pixels = before;
    for (qsizetype at = qsizetype(signature.size());;) {
        if (size - at < 12) return {};
        const std::uint32_t length = bigEndian(bytes + at);
        if (length > 0x7FFF'FFFF || qint64(length) > size - at - 12) return {};
        const uchar* const type = bytes + at + 4;
        const uchar* const body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(body + length)) return {};
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        const bool isFirst = at == qsizetype(signature.size());
        at += qsizetype(length) + 12;

        if (isFirst != (name == "IHDR")) return {};
        if (name == "IHDR") {
            if (length != 13 || !isReadHere(body)) return {};
            const auto width = bigEndian(body), height = bigEndian(body + 4);
            if (width == 0 || height == 0 || width > 0x7FFF'FFFF || height > 0x7FFF'FFFF) return {};
            const int type = body[9];
            const int channelCount = type == grey ? 1 : type == greyAlpha ? 2 : type == colour ? 3 : 4;
            parts.header = {int(width), int(height), type, channelCount};
        } else if (name == "IDAT") {
            if (pixels == after) return {};
            pixels = within;
            parts.compressed.insert(parts.compressed.end(), body, body + length);
        } else if (name == "IEND") {
            return pixels == before ? std::nullopt : std::optional(std::move(parts));
        } else {
            if (pixels == within) pixels = after;
            // A transparent colour, and any critical chunk but a suggested palette, are left to libpng.
            const bool isPalette = name == "PLTE" && (parts.header.colourType & 2);
            if (name == "tRNS" || (!(type[0] & 0x20) && !isPalette)) return {};
        }
    }
}

std::optional<std::vector<uchar>> inflated(const std::vector<uchar>& compressed, std::size_t size) {
    struct Release {
        void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
    };
    thread_local const std::unique_ptr<libdeflate_decompressor, Release> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return {};
    // A byte more, which the last pixel of three bytes is read with.
    std::vector<uchar> pixels(size + 1);
    const auto result = libdeflate_zlib_decompress(
        decompressor.get(), compressed.data(), compressed.size(), pixels.data(), size, nullptr);
    if (result != LIBDEFLATE_SUCCESS) return {};
    return pixels;
}

/// One pixel of three or four bytes, a lane of 16 bits a byte. Four bytes are read and written: a pixel of three
/// writes a byte that the next one writes again.
__m128i loadPixel(const uchar* bytes) {
    std::int32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
}

/// Of lanes under 256.
void storePixel(__m128i lanes, uchar* bytes) {
    const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes));
    std::memcpy(bytes, &word, sizeof word);
}

__m128i absolute(__m128i lanes) {
    return _mm_max_epi16(lanes, _mm_sub_epi16(_mm_setzero_si128(), lanes));
}

/// Where `isFirst`, `first`, else `second`.
__m128i choose(__m128i isFirst, __m128i first, __m128i second) {
    return _mm_or_si128(_mm_and_si128(isFirst, first), _mm_andnot_si128(isFirst, second));
}

/// The neighbour that Paeth's predictor picks, breaking ties for the left, then the one above.
__m128i paeth(__m128i left, __m128i up, __m128i upperLeft) {
    const __m128i fromUp = _mm_sub_epi16(up, upperLeft);
    const __m128i fromLeft = _mm_sub_epi16(left, upperLeft);
    const __m128i towardsLeft = absolute(fromUp);
    const __m128i towardsUp = absolute(fromLeft);
    const __m128i towardsUpperLeft = absolute(_mm_add_epi16(fromUp, fromLeft));
    const __m128i nearest = _mm_min_epi16(_mm_min_epi16(towardsLeft, towardsUp), towardsUpperLeft);
    const __m128i upOrCorner = choose(_mm_cmpeq_epi16(nearest, towardsUp), up, upperLeft);
    return choose(_mm_cmpeq_epi16(nearest, towardsLeft), left, upOrCorner);
}

/// Undoes the filter of a row of pixels of three or four bytes, a pixel at a time.
template <int channelCount>
void unfilterPixels(int filter, const uchar* row, const uchar* above, std::size_t length, uchar* into) {
    __m128i left = _mm_setzero_si128(), upperLeft = _mm_setzero_si128();
    for (std::size_t at = 0; at < length; at += channelCount) {
        const __m128i up = loadPixel(above + at);
        __m128i predicted = left;
        if (filter == 3) predicted = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
        if (filter == 4) predicted = paeth(left, up, upperLeft);
        left = _mm_and_si128(_mm_add_epi16(loadPixel(row + at), predicted), _mm_set1_epi16(0xFF));
        storePixel(left, into + at);
        upperLeft = up;
    }
}

/// Undoes the filter of one row of pixels of `channelCount` bytes into `into`, given the row above it as it is
/// undone (zeros for the first). All three have room for a byte more. False for a filter that does not exist.
bool unfilter(int filter, const uchar* row, const uchar* above, std::size_t length, int channelCount, uchar* into) {
    if (filter == 0) {
        std::memcpy(into, row, length);
        return true;
    }
    if (filter == 2) {
        for (std::size_t at = 0; at < length; ++at) into[at] = uchar(row[at] + above[at]);
        return true;
    }
    if (filter > 4) return false;
    if (channelCount == 3) {
        unfilterPixels<3>(filter, row, above, length, into);
        return true;
    }
    if (channelCount == 4) {
        unfilterPixels<4>(filter, row, above, length, into);
        return true;
    }
    const auto step = std::size_t(channelCount);
    for (std::size_t at = 0; at < length; ++at) {
        const int left = at >= step ? into[at - step] : 0;
        const int upperLeft = at >= step ? above[at - step] : 0;
        const int up = above[at];
        int predicted = left;
        if (filter == 3) predicted = (left + up) / 2;
        if (filter == 4) {
            const int towardsLeft = std::abs(up - upperLeft), towardsUp = std::abs(left - upperLeft);
            const int towardsUpperLeft = std::abs(up + left - 2 * upperLeft);
            predicted = towardsLeft <= towardsUp && towardsLeft <= towardsUpperLeft ? left
                : towardsUp <= towardsUpperLeft                                     ? up
                                                                                    : upperLeft;
        }
        into[at] = uchar(row[at] + predicted);
    }
    return true;
}

/// A row as Qt's reader gives it, converted as the kit keeps it: three bytes of blue, green and red for an opaque
/// picture, or four of premultiplied blue, green, red and alpha.
void convert(const uchar* row, int width, int colourType, uchar* into) {
    switch (colourType) {
    case grey:
        for (int x = 0; x < width; ++x, into += 3) into[0] = into[1] = into[2] = row[x];
        return;
    case colour:
        for (int x = 0; x < width; ++x, row += 3, into += 3) {
            into[0] = row[2];
            into[1] = row[1];
            into[2] = row[0];
        }
        return;
    default: {
        const bool isGrey = colourType == greyAlpha;
        auto* const pixels = reinterpret_cast<QRgb*>(into);
        for (int x = 0; x < width; ++x, row += isGrey ? 2 : 4) {
            const int alpha = row[isGrey ? 1 : 3];
            pixels[x] =
                qPremultiply(isGrey ? qRgba(row[0], row[0], row[0], alpha) : qRgba(row[0], row[1], row[2], alpha));
        }
        return;
    }
    }
}

/// The pixels of `header`'s size from the unfiltered rows, row by row.
template <class NextRow>
QImage whole(const Header& header, bool hasAlpha, NextRow nextRow) {
    const QSize size(header.width, header.height);
    const auto format = hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image = forDecoding(size, format);
    if (image.isNull()) image = QImage(size, format);
    if (image.isNull()) return {};
    std::vector<uchar> converted(std::size_t(header.width) * (hasAlpha ? 4 : 3));
    for (int y = 0; y < header.height; ++y) {
        const uchar* const row = nextRow();
        if (!row) return {};
        if (hasAlpha) {
            convert(row, header.width, header.colourType, image.scanLine(y));
            continue;
        }
        convert(row, header.width, header.colourType, converted.data());
        auto* const pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x) {
            pixels[x] = qRgb(converted[3 * x + 2], converted[3 * x + 1], converted[3 * x]);
        }
    }
    return image;
}

/// The pixels at `size` from the unfiltered rows, row by row, keeping only the few that the next row of the result
/// takes.
template <class NextRow>
QImage resampled(const Header& header, bool hasAlpha, QSize size, NextRow nextRow) {
    const int channelCount = hasAlpha ? 4 : 3;
    painting::RowResampler resampler(
        {header.width, header.height}, channelCount, !hasAlpha, size, {0, 0, size.width(), size.height()});
    const auto format = hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image = forScaling(size, format);
    // The resampler writes an even number of pixels a row.
    if (image.isNull()) image = QImage(size.width() + size.width() % 2, size.height(), format);
    if (image.isNull()) return {};

    const int taps = resampler.taps();
    const std::size_t rowLength = std::size_t(header.width) * channelCount;
    std::vector<uchar> kept(rowLength * taps);
    std::vector<const uchar*> rows(taps);
    int converted = 0;
    for (int y = 0; y < size.height(); ++y) {
        const int first = resampler.firstRow(y);
        for (; converted < first + taps; ++converted) {
            const uchar* const row = nextRow();
            if (!row) return {};
            convert(row, header.width, header.colourType, &kept[(converted % taps) * rowLength]);
        }
        for (int tap = 0; tap < taps; ++tap) rows[tap] = &kept[((first + tap) % taps) * rowLength];
        resampler.mix(y, rows, image.scanLine(y));
    }
    return size.width() % 2 && image.width() != size.width() ? image.copy(0, 0, size.width(), size.height()) : image;
}

} // namespace

std::optional<QImage> readPlainPng(const QByteArray& data, QSize size, qint64 mostPixels) {
    auto parts = partsOf(data);
    if (!parts) return {};
    const Header& header = parts->header;
    if (qint64(header.width) * header.height > mostPixels) return {};
    size = size.boundedTo({header.width, header.height});
    if (size.isEmpty()) return {};

    // Each row starts with its filter.
    const std::size_t rowLength = std::size_t(header.width) * header.channelCount;
    auto pixels = inflated(parts->compressed, (rowLength + 1) * header.height);
    if (!pixels) return {};
    parts->compressed = {};
    // The row being undone and the one above it, in turn, which start as zeros.
    std::vector<uchar> undone(2 * (rowLength + 1));
    const uchar* next = pixels->data();
    int y = 0;
    const auto nextRow = [&]() -> const uchar* {
        uchar* const row = &undone[(y % 2) * (rowLength + 1)];
        const uchar* const above = &undone[((y + 1) % 2) * (rowLength + 1)];
        if (!unfilter(*next, next + 1, above, rowLength, header.channelCount, row)) return nullptr;
        next += rowLength + 1;
        ++y;
        return row;
    };

    const bool hasAlpha = header.colourType & 4;
    QImage image = size == QSize(header.width, header.height) ? whole(header, hasAlpha, nextRow)
                                                              : resampled(header, hasAlpha, size, nextRow);
    if (image.isNull()) return {};
    return image;
}

} // namespace platform
