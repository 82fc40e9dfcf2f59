/*
 * Builds the outline of a rounded rectangle and of the stroke along it. `outline` joins four
 * smoothed corners and cuts the curves into short lines, which `trimmed` then depends on, because
 * it measures and joins path elements as straight lines. `strokedOutline` takes that path, trimmed
 * if need be, to Qt's stroker.
 */
#include "Platform/Qt/Painting/Outline.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace platform::painting {
namespace {

/// The share of a corner's turn over which the curvature eases in and out, where there is room.
constexpr double fullSmoothing = 0.6;

/// An arc between two easing curves. `in` and `out` are the directions of travel before and after the corner.
void addCorner(QPainterPath& path, QPointF corner, QPointF in, QPointF out, double radius, double reach) {
    if (reach <= 0) return path.lineTo(corner);

    radius = std::min(radius, reach);
    // With the full reach of 1.6 times the radius, each easing turns 27 degrees and the arc 36.
    // Where reach equals radius, the easing is gone and the arc turns all 90.
    const double easedTurn = (reach / radius - 1) * std::numbers::pi / 4;
    const double arcTurn = std::numbers::pi / 2 - 2 * easedTurn;

    // For the first half: x is the distance before the corner, y the distance off the side. The second mirrors it.
    const QPointF start(reach, 0);
    const QPointF arcStart(radius * (1 - std::sin(easedTurn)), radius * (1 - std::cos(easedTurn)));
    // Where the arc's tangent at its start crosses the side. Three control points then lie on the
    // side, so the curvature begins at zero, and the curve meets the arc without a kink.
    const QPointF tangentsMeet(radius * (1 - std::tan(easedTurn / 2)), 0);
    const QPointF startHandle = (start + 2 * tangentsMeet) / 3;
    const QPointF arcHandle =
        arcStart + QPointF(-std::cos(easedTurn), std::sin(easedTurn)) * (radius * 4 / 3 * std::tan(arcTurn / 4));

    const auto before = [&](QPointF point) { return corner - in * point.x() + out * point.y(); };
    const auto after = [&](QPointF point) { return before(point.transposed()); };
    path.lineTo(before(start));
    path.cubicTo(before(startHandle), before(tangentsMeet), before(arcStart));
    path.cubicTo(before(arcHandle), after(arcHandle), after(arcStart));
    path.cubicTo(after(tangentsMeet), after(startHandle), after(start));
}

/// In much shorter lines than the painter would cut the curves into.
QPolygonF flattened(const QPainterPath& path) {
    constexpr double detail = 16;
    const auto polygons = path.toSubpathPolygons(QTransform::fromScale(detail, detail));
    return QTransform::fromScale(1 / detail, 1 / detail).map(polygons.value(0));
}

QPainterPath trimmed(const QPainterPath& path, Trim trim) {
    const double length = path.length();
    // Both distances are counted from the start of the current line. For two lines of length 10
    // and a trim from 0.25 to 0.75 they begin at 5 and 15, then become -5 and 5.
    double toStart = trim.from * length;
    double toEnd = trim.to * length;

    QPainterPath stretch;
    for (int index = 1; index < path.elementCount() && toEnd > 0; ++index) {
        const QLineF line(path.elementAt(index - 1), path.elementAt(index));
        const double step = line.length();
        if (step > 0 && toStart < step) {
            if (stretch.elementCount() == 0) stretch.moveTo(line.pointAt(nonNegative(toStart) / step));
            stretch.lineTo(line.pointAt(std::min(toEnd / step, 1.0)));
        }
        toStart -= step;
        toEnd -= step;
    }
    return stretch;
}

} // namespace

double cornerReach(double radius, Size size) {
    // Stops at half a side so that neighbouring corners do not overlap: radius 10 in 100 by 24
    // reaches 12, not 16.
    return std::min({radius * (1 + fullSmoothing), size.width / 2, size.height / 2});
}

QPainterPath outline(const Path& path) {
    const Size size = path.rect.size;
    const QRectF rect(path.rect.minX(), path.rect.minY(), size.width, size.height);
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    const QPointF arrivals[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

    // Starts halfway down the right side and runs clockwise, so a trim counts from there.
    QPainterPath curves({rect.right(), rect.center().y()});
    for (const int index : {2, 3, 0, 1}) {
        const double radius = path.radii[index];
        addCorner(
            curves, corners[index], arrivals[index], arrivals[(index + 1) % 4], radius, cornerReach(radius, size));
    }
    curves.closeSubpath();

    QPainterPath lines;
    lines.addPolygon(flattened(curves));
    return lines;
}

QPainterPath strokedOutline(const Path& path, const StrokeStyle& style, Trim trim) {
    // Negated, so that a NaN here gives an empty path too.
    if (!(trim.from < trim.to && style.lineWidth > 0)) return {};

    QPainterPathStroker stroker;
    stroker.setWidth(style.lineWidth);
    stroker.setCapStyle(style.lineCap == LineCap::round ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(style.lineJoin == LineJoin::round ? Qt::RoundJoin : Qt::MiterJoin);
    // Qt counts dashes in line widths: 6 on and 4 off at width 2 become 3 and 2.
    if (const auto [on, off] = style.dash; off > 0)
        stroker.setDashPattern({on / style.lineWidth, off / style.lineWidth});
    return stroker.createStroke(trim.from > 0 || trim.to < 1 ? trimmed(outline(path), trim) : outline(path));
}

} // namespace platform::painting
