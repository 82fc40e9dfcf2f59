#pragma once

#include "Platform/Qt/HostWidget.h"

#include <chrono>
#include <functional>

class QEventLoop;

namespace benchmarks {

/// A window of the kit that tells when its frames have been shown.
class MeasuredWindow : public platform::HostWidget {
public:
    using HostWidget::HostWidget;

    /// Runs Qt's loop until a frame has been shown, or `limit` has passed. A complete frame is one after which no
    /// write or input waits. Tells whether it came.
    bool waitForFrame(std::chrono::milliseconds limit, bool isComplete = false);
    /// Seconds from `input` to the first complete frame shown after it. Throws when none comes.
    double secondsToCompleteFrame(const std::function<void()>& input);
    /// Runs Qt's loop for that long.
    void idle(std::chrono::milliseconds duration);

    int framesShown() const { return framesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int framesShown_ = 0;
    QEventLoop* waiting_ = nullptr;
    bool waitsForComplete_ = false;
};

} // namespace benchmarks
