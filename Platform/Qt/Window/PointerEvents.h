#pragma once

class QEvent;
class QWidget;

namespace platform {

class Host;

/// Hands an event of the mouse, the wheel or a finger on `widget` to `host`. Tells whether it was one.
bool deliverPointerEvent(QEvent& event, QWidget& widget, Host& host);

} // namespace platform
