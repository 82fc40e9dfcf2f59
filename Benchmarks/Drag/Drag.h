#pragma once

#include <QPointF>

#include <functional>

class QWindow;

namespace benchmarks {

/// Process time, user and system, of every thread.
double cpuSeconds();

/// Presses at `from`, in the window's points, and moves up by `step` points, one move a frame, as a finger does.
/// `waitForFrame` runs Qt's loop until the move has been shown. Returns the CPU seconds that the moves took; the finger
/// stays down.
double dragUp(QWindow& window, QPointF from, int steps, double step, const std::function<void()>& waitForFrame);

} // namespace benchmarks
