/*
 * Converts points and rectangles between Qt's types and the platform's.
 */
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Rendering/PixelRect.h"

#include <QRectF>

namespace platform {

inline Point toPoint(QPointF point) {
    return {point.x(), point.y()};
}

inline QRectF toQRect(const Rect& rect) {
    return {rect.minX(), rect.minY(), rect.size.width, rect.size.height};
}

inline QRect toQRect(PixelRect area) {
    return {area.left, area.top, area.width(), area.height()};
}

// QRect's right is the last pixel inside, PixelRect's the one past it: left 2 and width 3 give 4,
// stored as 5.
inline PixelRect fromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

} // namespace platform
