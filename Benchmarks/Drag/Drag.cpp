#include "Benchmarks/Drag/Drag.h"

#include <QTest>
#include <sys/resource.h>

namespace benchmarks {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double dragUp(QWindow& window, QPointF from, int steps, double step, const std::function<void()>& waitForFrame) {
    // Through Qt's own input, whose events carry the times that a flick's speed is taken from.
    QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
    waitForFrame();
    const double start = cpuSeconds();
    for (int move = 1; move <= steps; ++move) {
        QTest::mouseMove(&window, (from - QPointF(0, move * step)).toPoint());
        waitForFrame();
    }
    return cpuSeconds() - start;
}

} // namespace benchmarks
