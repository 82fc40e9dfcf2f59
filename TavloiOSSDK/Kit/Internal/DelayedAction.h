#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo {

/// The handle of a delayed action. Letting go of it leaves the action scheduled.
struct CancellableWrapper {
    std::optional<WorkItem> workItem;

    /// Does nothing once the action has run.
    void cancel() {
        if (workItem) workItem->cancel();
        workItem.reset();
    }
};

/// Runs `action` on the main queue, never inside the call.
inline CancellableWrapper performAfterDelay(Seconds delay, Action action) {
    return {MainQueue::shared().asyncAfter(delay, std::move(action))};
}

} // namespace tavlo
