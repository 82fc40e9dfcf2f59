/*
 * Runs the main queue from Qt's event loop: a single-shot timer waits for the queue's next
 * deadline, runs what is due and is set again.
 */
#include "Platform/Qt/Window/QtEventLoop.h"

#include "Platform/Foundation/MainQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <atomic>

namespace platform {
namespace {

class QtEventLoop final : public QObject, private EventLoop {
public:
    QtEventLoop()
        : QObject(QCoreApplication::instance()) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] {
            queue_.runDue();
            awaitNextDeadline();
        });
        queue_.setEventLoop(this);
    }

    ~QtEventLoop() override { queue_.setEventLoop(nullptr); }

private:
    Seconds now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    void wake() override {
        // Wakes that come before the queued call has run share that call.
        if (isWaking_.exchange(true)) return;
        QMetaObject::invokeMethod(this, &QtEventLoop::awaitNextDeadline, Qt::QueuedConnection);
    }

    void awaitNextDeadline() {
        constexpr Seconds longestWait{3600};
        // Cleared before the deadline is read, so that a wake in between queues another call
        // instead of being lost.
        isWaking_ = false;
        if (const auto deadline = queue_.nextDeadline()) {
            const auto wait = std::clamp(*deadline - queue_.now(), Seconds{}, longestWait);
            // Rounded up, as a timer that fires early would find nothing due.
            timer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
        }
    }

    MainQueue& queue_ = MainQueue::shared();
    QTimer timer_;
    std::atomic<bool> isWaking_ = false;
};

} // namespace

void runMainQueueOnQt() {
    // Becomes null when the application object deletes its child.
    static QPointer<QtEventLoop> loop;
    if (!loop) loop = new QtEventLoop;
}

} // namespace platform
