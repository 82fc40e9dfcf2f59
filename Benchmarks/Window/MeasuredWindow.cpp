/*
 * Turns paint events into something a caller can wait for. waitForFrame runs a local event loop
 * and publishes it in waiting_, and paintEvent ends that loop one turn after painting.
 */
#include "Benchmarks/Window/MeasuredWindow.h"

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace benchmarks {

bool MeasuredWindow::waitForFrame(std::chrono::milliseconds limit, bool isComplete) {
    QEventLoop loop;
    waiting_ = &loop;
    waitsForComplete_ = isComplete;
    bool cameInTime = true;
    // The loop is the timer's context, so a frame that comes first destroys the timer with the
    // loop, and the lambda never touches locals that are gone.
    QTimer::singleShot(limit, &loop, [&] {
        cameInTime = false;
        loop.quit();
    });
    loop.exec();
    waiting_ = nullptr;
    return cameInTime;
}

double MeasuredWindow::secondsToCompleteFrame(const std::function<void()>& input) {
    // Taken before the input, so the time spent handling it synchronously counts too.
    const auto start = std::chrono::steady_clock::now();
    input();
    if (!waitForFrame(std::chrono::seconds(20), true)) throw std::runtime_error("no complete frame came");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void MeasuredWindow::idle(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

void MeasuredWindow::paintEvent(QPaintEvent* event) {
    HostWidget::paintEvent(event);
    ++framesShown_;
    // Read now, as new changes may arrive before the timer fires.
    const bool isComplete = !hasChanges();
    // Qt hands the pixels to the display once every widget is painted, before the loop turns again.
    QTimer::singleShot(0, this, [this, isComplete] {
        if (waiting_ && (isComplete || !waitsForComplete_)) waiting_->quit();
    });
}

} // namespace benchmarks
