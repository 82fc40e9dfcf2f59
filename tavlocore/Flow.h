#pragma once

#include "Platform/Foundation/Cancellable.h"
#include "Platform/Observation/Source.h"
#include "tavlocore/Export.h"

#include <functional>
#include <optional>
#include <utility>

namespace tavlo {

/// What streams of every type share.
class TAVLO_API FlowBase {
public:
    FlowBase() = default;
    FlowBase(const FlowBase&) = delete;
    FlowBase& operator=(const FlowBase&) = delete;

    /// The subscriptions to all streams that have not ended.
    static std::size_t liveSubscriptions();

    /// Puts off the sender's work until the stream is first read or subscribed to; `work` then runs once, first.
    void onFirstLook(platform::Action work) { firstLook_ = std::move(work); }

protected:
    ~FlowBase() = default;

    platform::Cancellable subscribe(platform::Action action) const;
    void notify() const { subscribers_.notify(); }
    void look() const {
        if (firstLook_) std::exchange(firstLook_, {})();
    }

private:
    platform::Source subscribers_;
    mutable platform::Action firstLook_;
};

/// A stream of values, any of which may be absent. It keeps the latest for whoever subscribes next.
template <class T>
class Flow : public FlowBase {
public:
    using Value = std::optional<T>;

    /// Absent before the first value.
    const Value& latest() const {
        look();
        return latest_;
    }

    void send(Value value) {
        latest_ = std::move(value);
        hasSent_ = true;
        notify();
    }

    /// Sends `value` unless it is the latest.
    void update(T value) {
        if (latest_ != value) send(std::move(value));
    }

private:
    friend class TavlocoreViewModel;

    Value latest_;
    bool hasSent_ = false;
};

} // namespace tavlo
