#include "Platform/Qt/Window/StorePixels.h"

#include "Platform/Qt/Geometry.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace platform {
namespace {

/// A window with an alpha channel has its painted areas cleared first, so that nothing of them is kept.
bool isOpaque32Bits(const QImage& image, const QWidget& widget) {
    const auto* const window = widget.window()->windowHandle();
    const bool isOpaque = window && !window->format().hasAlpha();
    const auto format = image.format();
    return isOpaque && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied);
}

} // namespace

std::optional<StorePixels> storePixelsUnder(const QPainter& painter, QWidget& widget, PixelRect size) {
    // A widget drawn into a picture of its own, or one that others cover in part, is left to the painter.
    auto* const store = widget.backingStore();
    auto* const device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || painter.paintEngine()->paintDevice() != device) return {};
    if (widget.visibleRegion() != QRegion(widget.rect())) return {};

    auto& image = static_cast<QImage&>(*device);
    const QTransform transform = painter.deviceTransform();
    const QPointF origin = transform.map(QPointF());
    const QPoint corner = origin.toPoint();
    const bool isPlain = transform.type() <= QTransform::TxScale && transform.m11() == widget.devicePixelRatio()
        && transform.m22() == widget.devicePixelRatio() && QPointF(corner) == origin;
    if (!isPlain || !isOpaque32Bits(image, widget)) return {};
    if (!image.rect().contains(QRect(corner, QSize(size.width(), size.height())))) return {};

    const std::ptrdiff_t rowStep = image.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    auto* const topLeft = reinterpret_cast<std::uint32_t*>(image.bits()) + corner.y() * rowStep + corner.x();
    return StorePixels{topLeft, rowStep};
}

PixelRect scrollStore(QWidget& widget, PixelMove move) {
    const auto& [destination, distance] = move;
    const double ratio = widget.devicePixelRatio();
    const int scale = int(ratio);
    const bool isWhole = scale >= 1 && scale == ratio && distance.x % scale == 0 && distance.y % scale == 0;
    if (destination.isEmpty() || !isWhole || widget.testAttribute(Qt::WA_WState_InPaintEvent)) return {};

    // In points: the whole ones among the pixels that move and those that they cover.
    const auto up = [&](int pixels) { return int(std::ceil(double(pixels) / scale)); };
    const auto down = [&](int pixels) { return int(std::floor(double(pixels) / scale)); };
    const auto covered = destination.united(destination.movedBy({-distance.x, -distance.y}));
    const PixelRect area{up(covered.left), up(covered.top), down(covered.right), down(covered.bottom)};
    const PixelOffset by{distance.x / scale, distance.y / scale};
    const auto moved = area.intersection(area.movedBy(by));
    if (moved.isEmpty()) return {};
    widget.scroll(by.x, by.y, toQRect(area));
    return {moved.left * scale, moved.top * scale, moved.right * scale, moved.bottom * scale};
}

} // namespace platform
