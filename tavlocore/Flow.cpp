/*
 * Adds listeners to a stream and counts the open subscriptions of all streams together.
 */
#include "tavlocore/Flow.h"

namespace tavlo {

namespace {

std::size_t subscriptionCount = 0;

} // namespace

std::size_t FlowBase::liveSubscriptions() {
    return subscriptionCount;
}

platform::Cancellable FlowBase::subscribe(platform::Action action) const {
    // Comes first, so that values sent by the deferred work do not notify the new listener.
    look();
    auto listener = std::make_shared<const platform::Action>(std::move(action));
    subscribers_.add(listener);
    ++subscriptionCount;
    return platform::Cancellable([listener]() mutable {
        listener.reset();
        --subscriptionCount;
    });
}

} // namespace tavlo
