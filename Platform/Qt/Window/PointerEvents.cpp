/*
 * Turns Qt's mouse, touch and wheel events into the host's few pointer calls, in the widget's
 * coordinates. `deliverPointerEvent` picks the handler by event type, and its result tells the
 * caller whether the event was taken.
 */
#include "Platform/Qt/Window/PointerEvents.h"

#include "Platform/Hosting/Host.h"
#include "Platform/Qt/Geometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {
namespace {

bool deliverMouse(const QMouseEvent& event, QWidget& widget, Host& host) {
    const auto point = toPoint(event.position());
    if (event.type() == QEvent::MouseMove) {
        // The host hears of moves only while the left button is held; otherwise a move just picks
        // the cursor's shape.
        if (event.buttons() & Qt::LeftButton)
            host.pointerMove(point);
        else
            widget.setCursor(host.isEditableAt(point) ? Qt::IBeamCursor : Qt::ArrowCursor);
        return true;
    }
    if (event.button() != Qt::LeftButton) return false;
    // A double click comes in place of the second press, and so counts as a press here.
    if (event.type() == QEvent::MouseButtonRelease)
        host.pointerUp(point);
    else
        host.pointerDown(point);
    return true;
}

void deliverWheel(const QWheelEvent& event, Host& host) {
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    constexpr double lineHeight = 32;
    const auto angle = event.angleDelta();
    const bool hasPixels = !event.pixelDelta().isNull();
    // Without pixel deltas, one notch of 120 at three lines a notch gives 120 * (3 * 32 / 120) =
    // 96 points.
    auto distance = hasPixels ? toPoint(event.pixelDelta())
                              : toPoint(angle) * (QApplication::wheelScrollLines() * lineHeight / notch);
    if (event.modifiers() & Qt::ShiftModifier && distance.x == 0) std::swap(distance.x, distance.y);
    // The last argument marks fine scrolling: pixel deltas, or an angle that is no whole number of
    // notches, such as 60.
    host.wheel(toPoint(event.position()), distance, hasPixels || angle.x() % notch != 0 || angle.y() % notch != 0);
}

/// One finger is the pointer; a second calls the touch off.
bool deliverTouch(const QTouchEvent& event, Host& host) {
    // Touchpads send touches too, but their scrolling arrives as wheel events.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return false;
    // This holds for each event with two fingers, so one touch can cancel repeatedly.
    if (event.type() == QEvent::TouchCancel || event.pointCount() != 1) {
        host.pointerCancel();
        return true;
    }
    const auto point = toPoint(event.points().front().position());
    switch (event.type()) {
    case QEvent::TouchBegin: host.pointerDown(point); break;
    case QEvent::TouchEnd: host.pointerUp(point); break;
    default: host.pointerMove(point);
    }
    return true;
}

} // namespace

bool deliverPointerEvent(QEvent& event, QWidget& widget, Host& host) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return deliverMouse(static_cast<QMouseEvent&>(event), widget, host);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return deliverTouch(static_cast<QTouchEvent&>(event), host);
    case QEvent::Wheel: deliverWheel(static_cast<QWheelEvent&>(event), host); return true;
    default: return false;
    }
}

} // namespace platform
