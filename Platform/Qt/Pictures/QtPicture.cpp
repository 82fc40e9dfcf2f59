/*
 * Makes pictures from SVG, PNG, JPEG and WebP data, and from frames that are already pixels.
 * `Picture::decode` and `Picture::fromFile` decode at once, while `preparePicture` may keep just
 * the bytes and a size, from which `decodePicture` later makes pixels at the size wanted. Data is
 * tried as a drawing first, and as a bitmap only when that fails. The kind of a picture tells
 * which class holds it, so it is checked before a cast to `Encoded`. Failure gives a null picture.
 */
#include "Platform/Qt/Pictures/QtPicture.h"

#include "Platform/Qt/Application.h"
#include "Platform/Qt/Pictures/Decoding.h"
#include "Platform/Qt/Pictures/Storage.h"
#include "Platform/Qt/Strings.h"

#include <QPainter>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

/// A drawing up to this many points and bytes is an icon: quick to draw, and sharpest when drawn at its final size.
constexpr int largestIconSide = 256;
constexpr qsizetype largestIconFile = 16 << 10;
/// Its first sixteenth and the two that follow are drawn to tell how long it takes.
constexpr int sampledBands = 16;

Size toSize(QSizeF size) {
    return {size.width(), size.height()};
}

/// Draws it on `image`, within `clip`.
void render(QSvgRenderer& drawing, QImage& image, const QRect& clip) {
    QPainter painter(&image);
    painter.setClipRect(clip);
    // Laid out over the whole image whatever the clip, so that bands drawn one by one join into
    // one picture.
    drawing.render(&painter, image.rect());
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels, and the drawing is blended over what is there.
    image.fill(Qt::transparent);
    return image;
}

QImage rasterized(QSvgRenderer& drawing, QSize size) {
    auto image = transparentImage(size);
    render(drawing, image, image.rect());
    return image;
}

/// Null when it would keep this thread busy for longer than `budget`. Two bands of different heights, drawn first,
/// tell how long the rest will take: the time that every band takes, and the time that each row adds.
QImage rasterizedWithin(QSvgRenderer& drawing, QSize size, std::chrono::nanoseconds budget) {
    auto image = transparentImage(size);
    // Rounded up, so that sixteen bands cover every row: a height of 100 gives bands of 7.
    const int band = (size.height() + sampledBands - 1) / sampledBands;
    const auto draw = [&](int top, int height) {
        const auto start = threadTime();
        render(drawing, image, {0, top, size.width(), height});
        return threadTime() - start;
    };

    const auto first = draw(0, band);
    const auto second = draw(band, 2 * band);
    // The second draw is one band taller, so the difference is the cost of a band. Timings waver,
    // hence the floor at zero.
    const auto perBand = std::max(second - first, std::chrono::nanoseconds::zero());
    const auto fixed = std::max(first - perBand, std::chrono::nanoseconds::zero());
    // The two draws done, then one more draw of the 13 bands left. With 30 ms and 50 ms, a band
    // takes 20 and the fixed part 10, which makes 30 + 50 + 10 + 260 = 350 ms.
    if (first + second + fixed + perBand * (sampledBands - 3) > budget) return {};
    // The height runs past the bottom, where the image ends the drawing anyway.
    draw(3 * band, size.height());
    return image;
}

class Bitmap : public QtPicture {
public:
    Bitmap(QImage image, Size size, std::string name)
        : QtPicture(size, std::move(name))
        , image_(std::move(image)) {}

    // The size asked for is ignored: these are the pixels as decoded, which may be more or fewer
    // than are drawn. The copy shares them.
    QImage image(QSize) const override { return image_; }
    std::size_t byteCount() const override { return image_.sizeInBytes(); }
    Kind kind() const override { return Kind::bitmap; }

private:
    QImage image_;
};

class Frame final : public Bitmap {
public:
    using Bitmap::Bitmap;

    Kind kind() const override { return Kind::frame; }
};

/// The data of a bitmap or a drawing, to be decoded at each size at which it is drawn.
class Encoded final : public QtPicture {
public:
    Encoded(QByteArray data, Size size, std::string name, bool isDrawing)
        : QtPicture(size, std::move(name))
        , data_(std::move(data))
        , isDrawing_(isDrawing) {}

    // Has no pixels of its own: `decodePicture` makes another picture that does.
    QImage image(QSize) const override { return {}; }
    std::size_t byteCount() const override { return data_.size(); }
    Kind kind() const override { return Kind::encoded; }
    bool isEncoded() const override { return true; }

    const QByteArray& data() const { return data_; }
    bool isDrawing() const { return isDrawing_; }

private:
    // Shares the bytes it was given. Bytes wrapped by `fromRawData` are not owned, and must
    // outlive this.
    QByteArray data_;
    bool isDrawing_;
};

class Drawing final : public QtPicture {
public:
    // The base is initialized before the members, so the size is read while `renderer` still holds
    // the drawing.
    Drawing(std::unique_ptr<QSvgRenderer> renderer, std::size_t fileSize, std::string name)
        : QtPicture(toSize(renderer->defaultSize()), std::move(name))
        , renderer_(std::move(renderer))
        , fileSize_(fileSize) {}

    QImage image(QSize drawnSize) const override {
        ensureApplication();
        return rasterized(*renderer_, drawnSize);
    }

    // Reckoned from the file, since the renderer does not tell its memory: a file of 16 KiB counts
    // as 256 KiB.
    std::size_t byteCount() const override { return 16 * fileSize_; }
    Kind kind() const override { return Kind::drawing; }

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    std::size_t fileSize_;
};

// The density applies to bitmaps only; a drawing keeps its default size.
PictureRef decodeWithDensity(const QByteArray& data, double pixelsPerPoint, std::string name) {
    if (auto drawing = decodeDrawing(data)) {
        return std::make_shared<Drawing>(std::move(drawing), data.size(), std::move(name));
    }
    const auto header = readBitmapHeader(data);
    auto image = header.format ? decodeBitmap(data) : QImage();
    if (image.isNull()) return nullptr;
    // Divided as QSizeF, since QSize would round: 25 pixels at a density of 2 are 12.5 points.
    const auto size = toSize(QSizeF(header.size) / pixelsPerPoint);
    return std::make_shared<Bitmap>(forKeeping(std::move(image)), size, std::move(name));
}

} // namespace

QtPicture::QtPicture(Size size, std::string name)
    : Picture(size, std::move(name)) {
    // Atomic, so that pictures made on several threads at once get different serials, from 1 up.
    static std::atomic<std::uint64_t> count = 0;
    serial_ = ++count;
}

PictureRef Picture::decode(std::string_view data, std::string name) {
    return decodeWithDensity(QByteArray::fromRawData(data.data(), std::ssize(data)), 1, std::move(name));
}

PictureRef Picture::fromFile(const std::filesystem::path& path) {
    std::string name = path.stem();
    const int density = name.ends_with("@3x") ? 3 : name.ends_with("@2x") ? 2 : 1;
    if (density > 1) name.erase(name.rfind('@'));
    return decodeWithDensity(readPictureFile(toQString(path.native())), density, std::move(name));
}

PictureRef pictureFromFrame(const QImage& frame, std::string name) {
    if (frame.isNull()) return nullptr;
    const auto format = frame.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return std::make_shared<Frame>(
        frame.convertToFormat(format), toSize(frame.deviceIndependentSize()), std::move(name));
}

PictureRef preparePicture(const QByteArray& data, std::string name) {
    auto drawing = decodeDrawing(data);
    if (!drawing) {
        const auto header = readBitmapHeader(data);
        if (!header.format) return nullptr;
        return std::make_shared<Encoded>(data, toSize(header.size), std::move(name), false);
    }
    const QSize size = drawing->defaultSize();
    // Both limits must hold: a drawing of 24 by 24 points in a file of 40 KiB is kept encoded, and
    // parsed again when decoded.
    if (std::max(size.width(), size.height()) <= largestIconSide && data.size() <= largestIconFile) {
        return std::make_shared<Drawing>(std::move(drawing), data.size(), std::move(name));
    }
    return std::make_shared<Encoded>(data, toSize(size), std::move(name), true);
}

PictureRef decodePicture(const QtPicture& encoded, QSize size) {
    if (encoded.kind() != QtPicture::Kind::encoded) return nullptr;
    const auto& source = static_cast<const Encoded&>(encoded);
    QImage image;
    if (!source.isDrawing()) {
        image = decodeBitmap(source.data(), size);
    } else if (const auto drawing = decodeDrawing(source.data())) {
        image = rasterizedWithin(*drawing, size, decodingTime);
    }
    if (image.isNull()) return nullptr;
    // Keeps the size in points of the encoded picture, however many pixels were decoded.
    return std::make_shared<Bitmap>(forDrawing(std::move(image)), encoded.size(), encoded.name());
}

QSize decodedSize(const QtPicture& encoded, QSize drawnSize) {
    const auto ownSize = [&] { return QSizeF(encoded.size().width, encoded.size().height).toSize(); };
    const bool isBitmap =
        encoded.kind() == QtPicture::Kind::encoded && !static_cast<const Encoded&>(encoded).isDrawing();
    // A drawing passes no size of its own, so it may be decoded larger than that.
    return decodedSize(drawnSize, isBitmap ? std::optional(ownSize()) : std::nullopt);
}

} // namespace platform
