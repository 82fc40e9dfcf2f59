#include "Platform/Qt/Pictures/Decoding.h"

#include "Platform/Qt/Painting/Resampling.h"
#include "Platform/Qt/Pictures/PlainPng.h"
#include "Platform/Qt/Pictures/PngChunks.h"
#include "Platform/Qt/Pictures/ScaledPng.h"
#include "Platform/Qt/Pictures/Storage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 mostDecodedPixels = 32'000'000;
/// What decoding may take beside the pixels that it gives.
constexpr qint64 mostBytesWhileDecoding = 64 << 20;
/// More than a large screen shows at once.
constexpr int mostKeptPixels = 4'000'000;
constexpr qsizetype largestDrawing = 4 << 20;
constexpr int deepestNesting = 128;
/// Each is drawn in turn, so their number bounds the time that drawing takes: a second or so on one thread.
constexpr int mostDrawnElements = 20'000;

/// Null for any other format, so that no other decoder ever sees the data.
const char* bitmapFormat(const QByteArray& data) {
    if (data.startsWith("\x89PNG")) return "png";
    if (data.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP") return "webp";
    return nullptr;
}

/// Whether libjpeg keeps the whole picture while it scales it down: it does for the progressive kinds.
bool isProgressiveJpeg(const QByteArray& data) {
    const auto byte = [&](qsizetype at) { return at < data.size() ? std::uint8_t(data[at]) : 0; };
    for (qsizetype at = 2; byte(at) == 0xFF;) {
        const auto marker = byte(at + 1);
        if (marker == 0xFF) {
            ++at;
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return (marker & 3) == 2;
        } else {
            at += 2 + (byte(at + 2) << 8 | byte(at + 3));
        }
    }
    return false;
}

/// The bytes that each pixel of the whole picture takes while Qt 6.4 decodes it at a smaller size, as measured at
/// 5600 x 5700 pixels. None where it scales the rows as it reads them: eight-bit PNG in colour, or grey with alpha,
/// not interlaced, and JPEG that is not progressive. Every other kind is decoded whole first.
int bytesWhileScaling(const QByteArray& data, std::string_view format) {
    if (format == "jpeg") return isProgressiveJpeg(data) ? 4 : 0;
    if (format == "webp") return 5;
    constexpr int depth = 24, colourType = 25, interlace = 28;
    if (data.size() <= interlace) return 0;
    if (data[depth] == 16) return 13;
    const bool isScaledAsRead = data[depth] == 8 && data[interlace] == 0;
    return isScaledAsRead && (data[colourType] == 2 || data[colourType] == 4 || data[colourType] == 6) ? 0 : 7;
}

/// Whether Qt's reader decodes it within budget, at any size.
bool isReadByQt(const QByteArray& data, std::string_view format, QSize size) {
    return qint64(size.width()) * size.height() * bytesWhileScaling(data, format) <= mostBytesWhileDecoding;
}

/// Whether a PNG is read a row at a time within budget, up to the largest size at which it is decoded.
bool isReadInRows(const QByteArray& data, QSize size) {
    const auto bytes = bytesToReadScaledPng(data, decodedSize(size, size));
    return bytes && *bytes <= mostBytesWhileDecoding;
}

bool isEmbeddedBitmap(QStringView address) {
    constexpr QStringView marker = u"base64,";
    const auto payload = address.lastIndexOf(marker);
    return address.startsWith(u"data:") && payload >= 0
        && bitmapFormat(QByteArray::fromBase64(address.mid(payload + marker.size(), 64).toLatin1()));
}

/// The renderer would open any file that an image element or a style sheet instruction names.
bool isSelfContained(const QByteArray& drawing) {
    QXmlStreamReader reader(drawing);
    for (int depth = 0, elements = 0; !reader.atEnd();) {
        reader.readNext();
        if (reader.isEndElement()) --depth;
        if (reader.isStartElement() && (++depth > deepestNesting || ++elements > mostDrawnElements)) return false;
        if (reader.isProcessingInstruction() && reader.processingInstructionTarget() == u"xml-stylesheet") return false;
        if (!reader.isStartElement() || reader.name() != u"image") continue;
        for (const auto& attribute : reader.attributes()) {
            if (attribute.name() == u"href" && !isEmbeddedBitmap(attribute.value())) return false;
        }
    }
    return !reader.hasError();
}

/// Where the reader scales as it reads, it takes longer than reading the whole picture and scaling it after, but for
/// JPEG, which it scales within its transform. So the whole is read unless it is large.
bool scalesAsItReads(std::string_view format, QSize size) {
    return format == "jpeg" || qint64(size.width()) * size.height() > mostKeptPixels;
}

/// The whole picture, scaled after to `size`.
QImage readWhole(QImageReader& reader, QSize storedSize, QSize size) {
    // The reader fills an image of the size and format that it makes.
    QImage image = forDecoding(storedSize, reader.imageFormat());
    if (!reader.read(&image)) return {};
    const auto format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    const auto scaledFormat = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return painting::resampled(image, size, {0, 0, size.width(), size.height()}, forScaling(size, scaledFormat));
}

bool isOnItsSide(QImageIOHandler::Transformations transformation) {
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

/// Qt's reader of the data, made the first time that it is asked for: making it, and the handler that it looks up
/// among the plugins, takes longer than reading a PNG's header.
class Reader {
public:
    Reader(const QByteArray& data, const char* format)
        : data_(data)
        , format_(format) {}

    QImageReader& operator*() {
        if (reader_) return *reader_;
        buffer_.setData(data_);
        reader_.emplace(&buffer_, format_);
        reader_->setAutoTransform(true);
        return *reader_;
    }

    QImageReader* operator->() { return &**this; }

private:
    const QByteArray& data_;
    const char* format_;
    QBuffer buffer_;
    std::optional<QImageReader> reader_;
};

struct Header {
    BitmapHeader bitmap;
    /// As stored.
    QSize storedSize;
    QImageIOHandler::Transformations transformation;
};

/// Reads the header only: a plain PNG's from its bytes, any other through the reader.
Header readHeader(Reader& reader, const QByteArray& data, const char* format) {
    const bool isPng = std::string_view(format) == "png";
    const auto pngSize = isPng ? uprightPngSize(data) : std::nullopt;
    const QSize size = pngSize ? *pngSize : reader->size();
    const qint64 pixelCount = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixelCount > mostDecodedPixels) return {};
    const auto transformation = pngSize ? QImageIOHandler::TransformationNone : reader->transformation();
    const bool isUpright = transformation == QImageIOHandler::TransformationNone;
    if (!isReadByQt(data, format, size) && !(isPng && isUpright && isReadInRows(data, size))) return {};
    return {{format, isOnItsSide(transformation) ? size.transposed() : size}, size, transformation};
}

} // namespace

std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

QByteArray readPictureFile(const QString& path) {
    // Looked at before it is opened, since opening a device or a pipe may block or do more than read it.
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > largestPictureFile) {
        return {};
    }
    const int file = open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    QByteArray data(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const auto count = read(file, data.data() + filled, std::size_t(data.size() - filled));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        filled += count;
    }
    close(file);
    data.truncate(filled);
    return data;
}

BitmapHeader readBitmapHeader(const QByteArray& data) {
    const char* const format = bitmapFormat(data);
    if (!format) return {};
    Reader reader(data, format);
    return readHeader(reader, data, format).bitmap;
}

QImage decodeBitmap(const QByteArray& data, std::optional<QSize> wanted) {
    const char* const format = bitmapFormat(data);
    if (!format) return {};
    Reader reader(data, format);
    const auto [header, storedSize, transformation] = readHeader(reader, data, format);
    if (!header.format) return {};

    const QSize size = decodedSize(wanted.value_or(header.size), header.size);
    // Only a PNG that is read in rows passes the header otherwise.
    if (!isReadByQt(data, format, header.size)) {
        return readScaledPng(data, size, {.bytes = mostBytesWhileDecoding, .time = decodingTime});
    }
    const bool isPlainPng = std::string_view(format) == "png" && transformation == QImageIOHandler::TransformationNone;
    if (isPlainPng) {
        if (auto image = readPlainPng(data, size, mostKeptPixels)) return *std::move(image);
    }
    if (size == header.size) return reader->read();
    if (!scalesAsItReads(format, header.size)) return readWhole(*reader, storedSize, size);
    reader->setScaledSize(isOnItsSide(transformation) ? size.transposed() : size);
    return reader->read();
}

std::unique_ptr<QSvgRenderer> decodeDrawing(const QByteArray& data) {
    // A bitmap is never a drawing, and reading its bytes as XML would take a while.
    if (bitmapFormat(data) || data.size() > largestDrawing || !isSelfContained(data)) return nullptr;

    auto renderer = std::make_unique<QSvgRenderer>();
    // An animated drawing would otherwise start a timer.
    renderer->setFramesPerSecond(0);
    if (!renderer->load(data) || renderer->defaultSize().isEmpty()) return nullptr;
    return renderer;
}

QSize sizeWithArea(QSizeF shape, int pixelCount) {
    const double factor = std::sqrt(pixelCount / (shape.width() * shape.height()));
    const auto side = [&](double length) { return int(std::clamp(std::round(length * factor), 1.0, 16384.0)); };
    return {side(shape.width()), side(shape.height())};
}

QSize decodedSize(QSize drawnSize, std::optional<QSize> ownSize) {
    QSize size = drawnSize.expandedTo({1, 1});
    if (ownSize) size = size.boundedTo(*ownSize);
    return qint64(size.width()) * size.height() > mostKeptPixels ? sizeWithArea(size, mostKeptPixels) : size;
}

} // namespace platform
