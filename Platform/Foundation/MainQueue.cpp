/*
 * Keeps waiting work sorted by due time and runs it on the thread that calls runDue. The clock is
 * offset_ alone while driven by hand, and offset_ plus the loop's time once there is a loop.
 * Entries and clock are guarded by mutex_, but actions run with it released, so they may post more
 * work. Repeating timers are built on asyncAfter, each tick queueing the next.
 */
#include "Platform/Foundation/MainQueue.h"

#include <utility>

namespace platform {
namespace {

constexpr Seconds shortestInterval{0.001};
/// Sums of frame times miss a deadline by rounding errors of this size.
constexpr Seconds tolerance{1e-9};

struct Timer {
    MainQueue& queue;
    Seconds interval;
    Action action;
};

void scheduleTick(const std::shared_ptr<Timer>& timer) {
    // The queue holds the timer only weakly, so dropping the handle ends the repetition. During a
    // tick the locked pointer keeps the action alive even if it drops its own handle.
    timer->queue.asyncAfter(timer->interval, [weak = std::weak_ptr(timer)] {
        if (const auto timer = weak.lock()) {
            scheduleTick(timer);
            timer->action();
        }
    });
}

} // namespace

WorkItem::WorkItem(Action action)
    : action_(std::make_shared<Action>(std::move(action))) {}

void WorkItem::perform() const {
    // Emptied first, so a copy that performs or cancels the work from inside the action finds
    // nothing.
    if (const auto action = std::exchange(*action_, nullptr)) action();
}

void WorkItem::cancel() const {
    *action_ = nullptr;
}

MainQueue& MainQueue::shared() {
    // Never destroyed: other statics and worker threads may still post while the process ends.
    static auto* const queue = new MainQueue;
    return *queue;
}

void MainQueue::async(Action action) {
    asyncAfter({}, std::move(action));
}

WorkItem MainQueue::asyncAfter(Seconds delay, Action action) {
    WorkItem work(std::move(action));
    const std::scoped_lock lock(mutex_);
    // Entries with equal times keep the order in which they were posted, and a negative delay
    // counts as zero.
    entries_.emplace(nowLocked() + std::max(Seconds{}, delay), Entry{nextSerial_++, work});
    if (loop_) loop_->wake();
    return work;
}

Cancellable MainQueue::every(Seconds interval, Action action) {
    auto timer = std::make_shared<Timer>(Timer{*this, std::max(shortestInterval, interval), std::move(action)});
    scheduleTick(timer);
    return Cancellable([timer]() mutable { timer.reset(); });
}

Seconds MainQueue::now() const {
    const std::scoped_lock lock(mutex_);
    return nowLocked();
}

std::optional<Seconds> MainQueue::nextDeadline() const {
    const std::scoped_lock lock(mutex_);
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first;
}

bool MainQueue::runDue() {
    std::unique_lock lock(mutex_);
    const auto time = nowLocked();
    // Work posted during this turn gets a serial from here on and waits for the next one;
    // otherwise an action that reposts itself could keep the turn from ending.
    const auto serialLimit = nextSerial_;
    lock.unlock();

    bool didWork = false;
    // Taken one at a time, so that an action can still cancel or clear work due later in the same
    // turn.
    while (const auto work = takeDue(time, serialLimit)) {
        work->perform();
        didWork = true;
    }
    return didWork;
}

void MainQueue::advance(Seconds duration) {
    const auto moveTo = [this](Seconds time) {
        const std::scoped_lock lock(mutex_);
        // Never moves the clock back, even for a deadline that has already passed.
        offset_ += std::max(Seconds{}, time - nowLocked());
    };
    const auto end = now() + std::max(Seconds{}, duration);
    // The deadline is read anew after each turn, so a timer of 1 s fires three times in an advance
    // of 3 s.
    for (auto deadline = nextDeadline(); deadline && *deadline <= end + tolerance; deadline = nextDeadline()) {
        moveTo(*deadline);
        runDue();
    }
    moveTo(end);
}

void MainQueue::clear() {
    // Released after the lock, since a destructor may post.
    std::multimap<Seconds, Entry> dropped;
    const std::scoped_lock lock(mutex_);
    dropped.swap(entries_);
}

void MainQueue::setEventLoop(EventLoop* loop) {
    const std::scoped_lock lock(mutex_);
    // Must come before loop_ changes, since nowLocked reads the old loop. With the clock at 5 and
    // the new loop at 100, offset_ becomes -95 and the time stays 5.
    offset_ = nowLocked() - (loop ? loop->now() : Seconds{});
    loop_ = loop;
    if (loop_) loop_->wake();
}

Seconds MainQueue::nowLocked() const {
    return loop_ ? offset_ + loop_->now() : offset_;
}

std::optional<WorkItem> MainQueue::takeDue(Seconds time, std::uint64_t serialLimit) {
    const std::scoped_lock lock(mutex_);
    for (auto entry = entries_.begin(); entry != entries_.end() && entry->first <= time + tolerance; ++entry) {
        // A newer entry is passed over and the search goes on, as an older one may stand behind
        // it.
        if (entry->second.serial < serialLimit) return std::move(entries_.extract(entry).mapped().work);
    }
    return std::nullopt;
}

} // namespace platform
