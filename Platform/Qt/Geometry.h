#pragma once

#include "Platform/Graphics/Geometry.h"

#include <QRectF>

namespace platform {

inline Point toPoint(QPointF point) {
    return {point.x(), point.y()};
}

inline QRectF toQRect(const Rect& rect) {
    return {rect.minX(), rect.minY(), rect.size.width, rect.size.height};
}

} // namespace platform
