#include "Benchmarks/QuickPeer/RoundedCorners.h"

#include <QPainter>
#include <QPainterPath>

namespace benchmarks {

void RoundedCorners::paint(QPainter* painter) {
    QPainterPath outside;
    outside.addRect(boundingRect());
    QPainterPath inside;
    inside.addRoundedRect(boundingRect(), radius_, radius_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outside - inside, color_);
}

} // namespace benchmarks
