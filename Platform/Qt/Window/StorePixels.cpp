#include "Platform/Qt/Window/StorePixels.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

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

} // namespace platform
