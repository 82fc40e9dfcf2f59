#include "Platform/Qt/Window/FramePacer.h"

#include "Platform/Foundation/MainQueue.h"

#include <QScreen>
#include <QWidget>

namespace platform {

FramePacer::FramePacer(const QWidget& widget, Action onFrame)
    : widget_(widget) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout(std::move(onFrame));
}

void FramePacer::request() {
    if (!isRunning_ || timer_.isActive()) return;
    const double rate = widget_.screen()->refreshRate();
    const auto interval = std::chrono::round<Clock::duration>(Seconds(1 / (rate >= 24 ? rate : 60)));
    // From when the last frame was due, so that neither its cost nor the timer's rounding slows the rate.
    const auto now = Clock::now();
    lastDue_ = std::max(now, lastDue_ + interval);
    timer_.start(std::chrono::round<std::chrono::milliseconds>(lastDue_ - now));
}

void FramePacer::setRunning(bool isRunning) {
    isRunning_ = isRunning;
    if (!isRunning) timer_.stop();
}

} // namespace platform
