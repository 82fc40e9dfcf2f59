#pragma once

#include "Platform/Foundation/Cancellable.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace platform {

using Seconds = std::chrono::duration<double>;

/// Work that can be called off before it starts. Copies share the work; releasing them does not cancel it.
class PLATFORM_API WorkItem {
public:
    explicit WorkItem(Action action);

    /// Runs the work, unless it has run or was cancelled.
    void perform() const;
    /// Also releases whatever the work had captured.
    void cancel() const;

    bool operator==(const WorkItem&) const = default;

private:
    std::shared_ptr<Action> action_;
};

/// What drives the main queue in a running application.
class PLATFORM_API EventLoop {
public:
    virtual ~EventLoop() = default;

    /// Steady time, from any origin. Called from any thread.
    virtual Seconds now() const = 0;
    /// Asks for a look at `MainQueue::nextDeadline` on the main thread. Called from any thread.
    virtual void wake() = 0;
};

/// The main thread's work, and the one clock of timers and animations.
/// Until it is handed an event loop its clock stands still and is moved with `advance`.
class PLATFORM_API MainQueue {
public:
    static MainQueue& shared();

    /// Runs `action` on a later turn, never inside the call. May be called from any thread.
    void async(Action action);
    WorkItem asyncAfter(Seconds delay, Action action);
    /// Runs `action` after each `interval`, for as long as the handle is kept.
    [[nodiscard]] Cancellable every(Seconds interval, Action action);

    Seconds now() const;
    std::optional<Seconds> nextDeadline() const;

    /// One turn: runs the work that is due, but not what that work adds. Tells whether there was any.
    bool runDue();
    /// Moves the hand-driven clock, running all the work that falls due on the way, each at its time.
    void advance(Seconds duration);
    /// Drops all waiting work.
    void clear();

    /// Null returns to the hand-driven clock. Time goes on from where it stands.
    void setEventLoop(EventLoop* loop);

private:
    struct Entry {
        std::uint64_t serial{};
        WorkItem work;
    };

    Seconds nowLocked() const;
    std::optional<WorkItem> takeDue(Seconds time, std::uint64_t serialLimit);

    mutable std::mutex mutex_;
    std::multimap<Seconds, Entry> entries_;
    std::uint64_t nextSerial_ = 0;
    Seconds offset_{};
    EventLoop* loop_ = nullptr;
};

} // namespace platform
