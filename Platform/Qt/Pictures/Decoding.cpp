#include "Platform/Qt/Pictures/Decoding.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cmath>
#include <string_view>

namespace platform {
namespace {

constexpr qint64 mostDecodedPixels = 32'000'000;
/// PNG is decoded at its full size before it is scaled, however small its file.
constexpr qint64 mostBytesWhileDecoding = 64 << 20;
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

bool isEmbeddedBitmap(QStringView address) {
    constexpr QStringView marker = u"base64,";
    const auto payload = address.lastIndexOf(marker);
    return address.startsWith(u"data:") && payload >= 0
        && bitmapFormat(QByteArray::fromBase64(address.mid(payload + marker.size(), 64).toLatin1()));
}

bool decodesScaled(const char* format) {
    return std::string_view(format) != "png";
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

} // namespace

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestPictureFile || !file.open(QFile::ReadOnly)) return {};
    return file.read(info.size());
}

DecodedBitmap decodeBitmap(const QByteArray& data, int pixelLimit) {
    const char* const format = bitmapFormat(data);
    if (!format) return {};

    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const qint64 pixelCount = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixelCount > mostDecodedPixels) return {};
    if (!decodesScaled(format) && pixelCount * 4 > mostBytesWhileDecoding) return {};

    if (pixelCount > pixelLimit) reader.setScaledSize(sizeWithArea(size, pixelLimit));
    const bool isOnItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return {reader.read(), isOnItsSide ? size.transposed() : size};
}

std::unique_ptr<QSvgRenderer> decodeDrawing(const QByteArray& data) {
    if (data.size() > largestDrawing || !isSelfContained(data)) return nullptr;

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

} // namespace platform
