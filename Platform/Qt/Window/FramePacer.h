#pragma once

#include "Platform/Foundation/Action.h"

#include <QTimer>

class QWidget;

namespace platform {

/// Calls for frames on request: at once after a rest, and never faster than the widget's screen shows them.
class FramePacer {
public:
    FramePacer(const QWidget& widget, Action onFrame);

    void request();
    /// Requests are dropped while it does not run, as at first.
    void setRunning(bool isRunning);

private:
    using Clock = std::chrono::steady_clock;

    const QWidget& widget_;
    QTimer timer_;
    Clock::time_point lastDue_;
    bool isRunning_ = false;
};

} // namespace platform
