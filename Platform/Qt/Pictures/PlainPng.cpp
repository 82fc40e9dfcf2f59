#include "Platform/Qt/Pictures/PlainPng.h"

#include "Platform/Qt/Painting/PixelLoop.h"
#include "Platform/Qt/Painting/Resampling.h"
#include "Platform/Qt/Pictures/PngChunks.h"
#include "Platform/Qt/Pictures/Storage.h"

#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

#ifdef __SSE2__

namespace {

constexpr int grey = 0, colour = 2, greyAlpha = 4, colourAlpha = 6;

struct Header {
    int width = 0;
    int height = 0;
    int colourType = 0;
    /// Bytes a pixel, as stored.
    int channelCount = 0;
};

/// The header and the chunks of compressed pixels, where the file is whole, every check sum holds, and it is of a
/// kind that is read here.
struct Parts {
    Header header;
    std::vector<std::span<const uchar>> pixelChunks;
    std::size_t compressedSize = 0;
};

/// None where the picture is of a kind that is left to libpng.
std::optional<Header> headerOf(const PngChunk& chunk) {
    const uchar* const fields = chunk.body;
    constexpr int depth = 8, colourType = 9, compression = 10, filter = 11, interlace = 12;
    const int type = fields[colourType];
    const bool isKnownType = type == grey || type == colour || type == greyAlpha || type == colourAlpha;
    if (fields[depth] != 8 || !isKnownType || fields[compression] || fields[filter] || fields[interlace]) return {};
    const auto width = bigEndian(fields), height = bigEndian(fields + 4);
    if (width == 0 || height == 0 || width > 0x7FFF'FFFF || height > 0x7FFF'FFFF) return {};
    return Header{int(width), int(height), type, pngChannelCount(type)};
}

/// A transparent colour, and any critical chunk but a suggested palette, are left to libpng. The other ancillary
/// chunks change no pixel.
bool isLeftToLibpng(const PngChunk& chunk, const Header& header) {
    const bool isCritical = !(chunk.name[0] & 0x20);
    const bool isPalette = chunk.name == "PLTE" && (header.colourType & 2);
    return chunk.name == "tRNS" || (isCritical && !isPalette);
}

std::optional<Parts> partsOf(const QByteArray& data) {
    qsizetype at = 0;
    const auto first = pngHeaderChunk(data, at);
    const auto header = first ? headerOf(*first) : std::nullopt;
    if (!header) return {};

    Parts parts{*header};
    enum { before, within, after } pixels = before;
    while (const auto chunk = pngChunkAt(data, at)) {
        if (chunk->name == "IEND") return pixels == before ? std::nullopt : std::optional(std::move(parts));
        if (chunk->name == "IDAT") {
            if (pixels == after) return {};
            pixels = within;
            parts.pixelChunks.emplace_back(chunk->body, chunk->length);
            parts.compressedSize += chunk->length;
        } else {
            if (pixels == within) pixels = after;
            if (isLeftToLibpng(*chunk, parts.header)) return {};
        }
    }
    return {};
}

/// Room for the pixels of one picture as they are decoded, which each thread keeps for its next one unless it is
/// large: fresh room for each picture would have all of its pages faulted in again.
class Room {
public:
    explicit Room(std::size_t size) {
        // With room to spare, since pictures of one size differ in their compressed pixels.
        const std::size_t roomy = size + size / 4;
        if (kept().size < size) kept() = {std::unique_ptr<uchar[]>(new uchar[roomy]), roomy};
        bytes_ = kept().bytes.get();
    }

    ~Room() {
        if (kept().size > largestKept) kept() = {};
    }

    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    uchar* bytes() const { return bytes_; }

private:
    /// A megapixel of colour and alpha.
    static constexpr std::size_t largestKept = 4 << 20;

    struct Kept {
        std::unique_ptr<uchar[]> bytes;
        std::size_t size = 0;
    };

    static Kept& kept() {
        thread_local Kept room;
        return room;
    }

    uchar* bytes_;
};

/// Inflates into `into` the pixels, each row behind its filter, and a byte more, which the last pixel of three is
/// read with. False where they are broken. Not cleared, since all of it is written.
bool inflate(std::span<const uchar> compressed, std::size_t size, uchar* into) {
    struct Release {
        void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
    };
    thread_local const std::unique_ptr<libdeflate_decompressor, Release> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return false;
    into[size] = 0;
    const auto result =
        libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), into, size, nullptr);
    return result == LIBDEFLATE_SUCCESS;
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

/// The lanes of a pixel, written so that the compiler picks the instructions that each processor has.
using Lanes [[gnu::vector_size(16)]] = std::int16_t;

/// The neighbour that Paeth's predictor picks, breaking ties for the left, then the one above. Reckoned so that the
/// left neighbour, which the pixel before has only just given, is a few steps from the choice.
__m128i paeth(__m128i leftPixel, __m128i upPixel, __m128i upperLeftPixel) {
    const auto left = Lanes(leftPixel), up = Lanes(upPixel), upperLeft = Lanes(upperLeftPixel);
    const auto absolute = [](Lanes lanes) { return lanes < 0 ? -lanes : lanes; };
    const Lanes fromUp = up - upperLeft, fromLeft = left - upperLeft;
    const Lanes towardsLeft = absolute(fromUp), towardsUp = absolute(fromLeft);
    const Lanes towardsUpperLeft = absolute(fromUp + fromLeft);
    const Lanes isNotLeft = (towardsUp < towardsLeft) | (towardsUpperLeft < towardsLeft);
    const Lanes upOrUpperLeft = towardsUpperLeft < towardsUp ? upperLeft : up;
    return __m128i(isNotLeft ? upOrUpperLeft : left);
}

/// Where `isFirst`, `first`, else `second`.
__m128i choose(__m128i isFirst, __m128i first, __m128i second) {
    return _mm_or_si128(_mm_and_si128(isFirst, first), _mm_andnot_si128(isFirst, second));
}

/// Red and blue swapped.
__m128i inKeptOrder(__m128i lanes) {
    return _mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 0, 1, 2));
}

/// As `qPremultiply` does it, with alpha in the fourth lane.
__m128i premultiplied(__m128i lanes) {
    const __m128i alpha = _mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3));
    __m128i products = _mm_mullo_epi16(lanes, alpha);
    products = _mm_add_epi16(_mm_add_epi16(products, _mm_srli_epi16(products, 8)), _mm_set1_epi16(0x80));
    return choose(_mm_set_epi16(0, 0, 0, 0, -1, 0, 0, 0), lanes, _mm_srli_epi16(products, 8));
}

/// One pixel of a row of three or four bytes a pixel undone: blue, green, red and alpha, each under 256.
template <int filter>
__m128i undonePixel(const uchar* read, __m128i left, __m128i up, __m128i upperLeft) {
    __m128i predicted = _mm_setzero_si128();
    if constexpr (filter == 1) predicted = left;
    if constexpr (filter == 2) predicted = up;
    if constexpr (filter == 3) predicted = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
    if constexpr (filter == 4) predicted = paeth(left, up, upperLeft);
    // Both are under 256 in every lane, so adding their low bytes alone wraps each sum as the filter does.
    return _mm_add_epi8(inKeptOrder(loadPixel(read)), predicted);
}

/// Where a row of three or four bytes a pixel goes, four bytes a pixel: undone, and premultiplied for four.
struct RowTarget {
    uchar* undone;
    uchar* into;

    template <int channelCount>
    void store(__m128i pixel, std::size_t x) const {
        storePixel(pixel, undone + 4 * x);
        if constexpr (channelCount == 4) storePixel(premultiplied(pixel), into + 4 * x);
    }
};

/// Undoes the filter of a row of pixels of three or four bytes, a pixel at a time. The row above is undone, four bytes
/// a pixel.
template <int channelCount, int filter>
void unfilterPixels(const uchar* row, const uchar* above, std::size_t width, const RowTarget& target) {
    __m128i left = _mm_setzero_si128(), upperLeft = _mm_setzero_si128();
    for (std::size_t x = 0; x < width; ++x) {
        const __m128i up = loadPixel(above + 4 * x);
        left = undonePixel<filter>(row + channelCount * x, left, up, upperLeft);
        target.store<channelCount>(left, x);
        upperLeft = up;
    }
}

/// Undoes two rows of the same filter at once, the second a pixel behind the first, which it takes from a register:
/// each pixel hangs on the one to its left, and the two rows make two such chains for the processor to overlap.
template <int channelCount, int filter>
void unfilterPixels(
    const uchar* const (&rows)[2], const uchar* above, std::size_t width, const RowTarget (&targets)[2]) {
    __m128i up = loadPixel(above);
    __m128i first = undonePixel<filter>(rows[0], _mm_setzero_si128(), up, _mm_setzero_si128());
    targets[0].store<channelCount>(first, 0);
    __m128i upperLeft = up, second = _mm_setzero_si128(), secondUpperLeft = _mm_setzero_si128();
    for (std::size_t x = 1; x < width; ++x) {
        const __m128i secondUp = first;
        up = loadPixel(above + 4 * x);
        first = undonePixel<filter>(rows[0] + channelCount * x, first, up, upperLeft);
        second = undonePixel<filter>(rows[1] + channelCount * (x - 1), second, secondUp, secondUpperLeft);
        targets[0].store<channelCount>(first, x);
        targets[1].store<channelCount>(second, x - 1);
        upperLeft = up;
        secondUpperLeft = secondUp;
    }
    second = undonePixel<filter>(rows[1] + channelCount * (width - 1), second, first, secondUpperLeft);
    targets[1].store<channelCount>(second, width - 1);
}

template <int channelCount, class... Rows>
bool unfilterPixels(int filter, const Rows&... rows) {
    switch (filter) {
    case 0: unfilterPixels<channelCount, 0>(rows...); return true;
    case 1: unfilterPixels<channelCount, 1>(rows...); return true;
    case 2: unfilterPixels<channelCount, 2>(rows...); return true;
    case 3: unfilterPixels<channelCount, 3>(rows...); return true;
    case 4: unfilterPixels<channelCount, 4>(rows...); return true;
    default: return false;
    }
}

/// Undoes the filter of a row of grey, with or without alpha, a byte at a time.
bool unfilterBytes(int filter, const uchar* row, const uchar* above, std::size_t length, int step, uchar* undone) {
    if (filter > 4) return false;
    for (std::size_t at = 0; at < length; ++at) {
        const bool isFirst = at < std::size_t(step);
        const int left = isFirst ? 0 : undone[at - step];
        const int upperLeft = isFirst ? 0 : above[at - step];
        const int up = above[at];
        int predicted = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2 : 0;
        if (filter == 4) {
            const int towardsLeft = std::abs(up - upperLeft), towardsUp = std::abs(left - upperLeft);
            const int towardsUpperLeft = std::abs(up + left - 2 * upperLeft);
            predicted = towardsLeft <= towardsUp && towardsLeft <= towardsUpperLeft ? left
                : towardsUp <= towardsUpperLeft                                     ? up
                                                                                    : upperLeft;
        }
        undone[at] = uchar(row[at] + predicted);
    }
    return true;
}

/// The rows of the inflated pixels in turn, undone and converted as the kit keeps them, four bytes a pixel: blue,
/// green, red and a filler for an opaque picture, or premultiplied blue, green, red and alpha.
class Rows {
public:
    /// Keeps the last `keptCount` rows that it has handed out.
    Rows(const Header& header, const uchar* pixels, int keptCount)
        : header_(header)
        , pixels_(pixels)
        , length_(std::size_t(header.width) * header.channelCount)
        , convertedLength_(std::size_t(header.width) * 4)
        // Two rows more, for the second of two undone at once, and for the one above them.
        , slotCount_(keptCount + 2)
        // Zeros above the first row, then the rows in turn.
        , converted_((slotCount_ + 1) * convertedLength_)
        // The same for the rows of other kinds, undone as they are stored, of which three are kept, each with a byte
        // more. An opaque colour is undone straight into its converted rows.
        , undone_(header.colourType == colour ? 0 : 4 * (length_ + 1)) {}

    bool hasAlpha() const { return header_.colourType & 4; }

    /// The next row, or null where its filter does not exist. It stays until `keptCount` more are handed out.
    PLATFORM_PIXEL_LOOP const uchar* next() {
        const int y = y_++;
        if (y < undoneRows_) return converted(y);
        const int filter = filterOf(y);
        const uchar* const above = y == 0 ? zeros() : undone(y - 1);
        undoneRows_ = y + 1;
        switch (header_.colourType) {
        case colour:
        case colourAlpha: {
            const std::size_t width = header_.width;
            const RowTarget target{undone(y), converted(y)};
            bool isUndone = false;
            // Rows of a filter that chains each pixel to the one before are worth undoing two at a time.
            if (y + 1 < header_.height && filterOf(y + 1) == filter && filter != 0 && filter != 2) {
                undoneRows_ = y + 2;
                const uchar* const rows[] = {rowOf(y), rowOf(y + 1)};
                const RowTarget targets[] = {target, {undone(y + 1), converted(y + 1)}};
                isUndone = header_.colourType == colour ? unfilterPixels<3>(filter, rows, above, width, targets)
                                                        : unfilterPixels<4>(filter, rows, above, width, targets);
            } else {
                isUndone = header_.colourType == colour ? unfilterPixels<3>(filter, rowOf(y), above, width, target)
                                                        : unfilterPixels<4>(filter, rowOf(y), above, width, target);
            }
            return isUndone ? converted(y) : nullptr;
        }
        default:
            if (!unfilterBytes(filter, rowOf(y), above, length_, header_.channelCount, undone(y))) return nullptr;
            convertGrey(undone(y), converted(y));
            return converted(y);
        }
    }

private:
    void convertGrey(const uchar* row, uchar* into) const {
        auto* const pixels = reinterpret_cast<QRgb*>(into);
        if (header_.colourType == grey) {
            for (int x = 0; x < header_.width; ++x) pixels[x] = qRgb(row[x], row[x], row[x]);
            return;
        }
        for (int x = 0; x < header_.width; ++x)
            pixels[x] = qPremultiply(qRgba(row[2 * x], row[2 * x], row[2 * x], row[2 * x + 1]));
    }

    int filterOf(int y) const { return pixels_[std::size_t(y) * (length_ + 1)]; }
    const uchar* rowOf(int y) const { return pixels_ + std::size_t(y) * (length_ + 1) + 1; }
    uchar* converted(int y) { return &converted_[std::size_t(1 + y % slotCount_) * convertedLength_]; }
    uchar* undone(int y) {
        return header_.colourType == colour ? converted(y) : &undone_[std::size_t(1 + y % 3) * (length_ + 1)];
    }
    const uchar* zeros() const { return header_.colourType == colour ? converted_.data() : undone_.data(); }

    Header header_;
    const uchar* pixels_;
    std::size_t length_;
    std::size_t convertedLength_;
    int slotCount_;
    /// The next row handed out, and the rows undone so far, which may be one more.
    int y_ = 0;
    int undoneRows_ = 0;
    std::vector<uchar> converted_;
    std::vector<uchar> undone_;
};

/// The pixels at their own size, from the inflated ones.
QImage whole(const Header& header, const uchar* pixels) {
    Rows rows(header, pixels, 1);
    const QSize size(header.width, header.height);
    const auto format = rows.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image = forDecoding(size, format);
    if (image.isNull()) image = QImage(size, format);
    if (image.isNull()) return {};
    for (int y = 0; y < header.height; ++y) {
        const uchar* const row = rows.next();
        if (!row) return {};
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::memcpy(line, row, std::size_t(header.width) * sizeof(QRgb));
        if (rows.hasAlpha()) continue;
        for (int x = 0; x < header.width; ++x) line[x] |= qRgba(0, 0, 0, 255);
    }
    return image;
}

/// The pixels at `size`, from the inflated ones, keeping only the few rows that the next row of the result takes.
QImage resampled(const Header& header, const uchar* pixels, QSize size) {
    const bool hasAlpha = header.colourType & 4;
    painting::RowResampler resampler(
        {header.width, header.height}, 4, !hasAlpha, size, {0, 0, size.width(), size.height()});
    const int taps = resampler.taps();
    Rows rows(header, pixels, taps);
    const auto format = hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image = forScaling(size, format);
    // The resampler writes an even number of pixels a row.
    if (image.isNull()) image = QImage(size.width() + size.width() % 2, size.height(), format);
    if (image.isNull()) return {};

    std::vector<const uchar*> kept(taps), taken(taps);
    for (int y = 0, converted = 0; y < size.height(); ++y) {
        const int first = resampler.firstRow(y);
        for (; converted < first + taps; ++converted) {
            if (!(kept[converted % taps] = rows.next())) return {};
        }
        for (int tap = 0; tap < taps; ++tap) taken[tap] = kept[(first + tap) % taps];
        resampler.mix(y, taken, image.scanLine(y));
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
    const std::size_t rowLength = std::size_t(header.width) * header.channelCount + 1;
    const std::size_t byteCount = rowLength * header.height;
    // The compressed pixels, gathered first where they come in several chunks, then the inflated ones.
    const auto& chunks = parts->pixelChunks;
    const std::size_t gathered = chunks.size() > 1 ? parts->compressedSize : 0;
    const Room room(gathered + byteCount + 1);
    auto compressed = chunks.front();
    if (gathered) {
        std::size_t at = 0;
        for (const auto chunk : chunks) {
            std::memcpy(room.bytes() + at, chunk.data(), chunk.size());
            at += chunk.size();
        }
        compressed = {room.bytes(), gathered};
    }
    uchar* const pixels = room.bytes() + gathered;
    if (!inflate(compressed, byteCount, pixels)) return {};
    const QImage image =
        size == QSize(header.width, header.height) ? whole(header, pixels) : resampled(header, pixels, size);
    if (image.isNull()) return {};
    return image;
}

#else

// Elsewhere the other readers take them all.
std::optional<QImage> readPlainPng(const QByteArray&, QSize, qint64) {
    return {};
}

#endif

} // namespace platform
