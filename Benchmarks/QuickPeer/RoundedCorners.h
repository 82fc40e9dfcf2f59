#pragma once

#include <QQuickPaintedItem>

namespace benchmarks {

/// Covers the corners outside a rounded rectangle with the background, which is how Qt Quick's software renderer
/// rounds a picture: it clips only to rectangles.
class RoundedCorners : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double radius MEMBER radius_)
    Q_PROPERTY(QColor color MEMBER color_)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void paint(QPainter* painter) override;

private:
    double radius_ = 0;
    QColor color_ = Qt::white;
};

} // namespace benchmarks
