/*
 * Holds a bare widget pointer: destroying it leaves the widget alone.
 */
#pragma once

class QWidget;

namespace platform {

struct NativeWindow {
    QWidget* widget;
};

} // namespace platform
