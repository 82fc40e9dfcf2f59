#include "Platform/Qt/Pictures/ScaledPng.h"

#include "Platform/Qt/Painting/RowScaling.h"
#include "Platform/Qt/Pictures/Decoding.h"
#include "Platform/Qt/Pictures/Storage.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <png.h>

// libpng reports an error by a jump back to the function that set it, which skips every frame in between. So the
// functions that set one hold nothing that needs destroying, and libpng calls back into nothing that does.

namespace platform {
namespace {

/// No picture that is drawn has a longer side; this bounds what its rows take.
constexpr png_uint_32 longestSide = 1 << 16;
/// Room in front of each block that libpng takes, for its length.
constexpr std::size_t blockHeader = alignof(std::max_align_t);

/// What libpng reads from, and keeps count of.
struct Source {
    const QByteArray& data;
    qsizetype offset;
    /// Of the budget, what is not taken yet.
    qint64 bytesLeft;
};

[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (qint64(length) > source.data.size() - source.offset) png_error(png, "truncated");
    std::memcpy(into, source.data.constData() + source.offset, length);
    source.offset += qsizetype(length);
}

/// Null, which libpng takes for an error, once the budget is spent.
png_voidp allocate(png_structp png, png_alloc_size_t size) {
    auto& source = *static_cast<Source*>(png_get_mem_ptr(png));
    if (size > std::numeric_limits<png_alloc_size_t>::max() - blockHeader) return nullptr;
    if (qint64(size + blockHeader) > source.bytesLeft) return nullptr;
    auto* const block = static_cast<std::byte*>(std::malloc(size + blockHeader));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    source.bytesLeft -= qint64(size + blockHeader);
    return block + blockHeader;
}

void release(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    auto* const block = static_cast<std::byte*>(pointer) - blockHeader;
    png_alloc_size_t size;
    std::memcpy(&size, block, sizeof size);
    static_cast<Source*>(png_get_mem_ptr(png))->bytesLeft += qint64(size + blockHeader);
    std::free(block);
}

/// A PNG and libpng's state for reading it, in rows of one byte of grey or of four of blue, green, red and alpha.
class Reader {
public:
    Reader(const QByteArray& data, qint64 bytes)
        : source_{data, 0, bytes} {
        png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore, &source_, allocate, release);
        if (png_) info_ = png_create_info_struct(png_);
    }

    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// Reads all that comes before the pixels. False where the data is no PNG that libpng reads.
    bool readHeader() {
        if (!info_ || setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, &source_, readData);
        png_set_user_limits(png_, longestSide, longestSide);
        // Nothing but the pixels, their palette and their transparency is read, so no text or colour profile can
        // inflate to much more than the file.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);

        const auto colourType = png_get_color_type(png_, info_);
        const bool isTransparent = png_get_valid(png_, info_, PNG_INFO_tRNS);
        hasAlpha_ = (colourType & PNG_COLOR_MASK_ALPHA) || isTransparent;
        channelCount_ = colourType == PNG_COLOR_TYPE_GRAY && !isTransparent ? 1 : 4;
        // Palettes, grey of fewer than eight bits and transparency become whole bytes and an alpha channel.
        png_set_expand(png_);
        png_set_scale_16(png_);
        if (channelCount_ == 4) {
            png_set_gray_to_rgb(png_);
            png_set_bgr(png_);
            png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        }
        passCount_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        size_ = QSize(int(png_get_image_width(png_, info_)), int(png_get_image_height(png_, info_)));
        return png_get_rowbytes(png_, info_) == std::size_t(size_.width()) * channelCount_;
    }

    /// Reads every pass into `rows`, the whole picture for an interlaced one and else one row that `scaler` takes
    /// in turn. False where the data is broken or the time is past `deadline`.
    bool readRows(uchar* rows, painting::RowScaler& scaler, QImage& result, std::chrono::nanoseconds deadline) {
        if (setjmp(png_jmpbuf(png_))) return false;
        const auto rowLength = std::size_t(size_.width()) * channelCount_;
        for (int pass = 0; pass < passCount_; ++pass) {
            for (int y = 0; y < size_.height(); ++y) {
                if (threadTime() > deadline) return false;
                uchar* const row = isInterlaced() ? rows + y * rowLength : rows;
                png_read_row(png_, row, nullptr);
                if (!isInterlaced()) scaler.add(row, result);
            }
        }
        return true;
    }

    QSize size() const { return size_; }
    int channelCount() const { return channelCount_; }
    bool hasAlpha() const { return hasAlpha_; }
    bool isInterlaced() const { return passCount_ > 1; }

    /// The rows that it is read into.
    std::size_t rowBytes() const {
        return std::size_t(size_.width()) * channelCount_ * (isInterlaced() ? size_.height() : 1);
    }

    /// What it has taken so far.
    qint64 bytesTaken(qint64 budget) const { return budget - source_.bytesLeft; }

    /// Takes `bytes` more of the budget. False where that is more than is left.
    bool take(qint64 bytes) {
        source_.bytesLeft -= bytes;
        return source_.bytesLeft >= 0;
    }

private:
    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    QSize size_;
    int channelCount_ = 0;
    int passCount_ = 1;
    bool hasAlpha_ = false;
};

painting::RowScaler scalerFor(const Reader& reader, QSize size) {
    return {reader.size(), size, reader.channelCount(), reader.hasAlpha()};
}

} // namespace

std::optional<qint64> bytesToReadScaledPng(const QByteArray& data, QSize size) {
    constexpr qint64 unbounded = std::numeric_limits<qint64>::max();
    Reader reader(data, unbounded);
    if (!reader.readHeader() || size.isEmpty()) return {};
    const auto scaler = scalerFor(reader, size.boundedTo(reader.size()));
    return reader.bytesTaken(unbounded) + qint64(reader.rowBytes() + scaler.byteCount());
}

QImage readScaledPng(const QByteArray& data, QSize size, const DecodingBudget& budget) {
    const auto deadline = threadTime() + budget.time;
    Reader reader(data, budget.bytes);
    if (!reader.readHeader()) return {};
    size = size.boundedTo(reader.size());
    if (size.isEmpty()) return {};
    auto scaler = scalerFor(reader, size);
    if (!reader.take(qint64(reader.rowBytes() + scaler.byteCount()))) return {};

    const auto format = reader.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage result = forDecoding(size, format);
    if (result.isNull()) result = QImage(size, format);
    std::vector<uchar> rows(reader.rowBytes());
    if (result.isNull() || !reader.readRows(rows.data(), scaler, result, deadline)) return {};
    if (reader.isInterlaced()) {
        const auto rowLength = rows.size() / reader.size().height();
        for (auto* row = rows.data(); row < rows.data() + rows.size(); row += rowLength) {
            if (threadTime() > deadline) return {};
            scaler.add(row, result);
        }
    }
    return result;
}

} // namespace platform
