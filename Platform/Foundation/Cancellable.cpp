/*
 * Runs a subscription's end action once, on cancel or when its last owner goes.
 */
#include "Platform/Foundation/Cancellable.h"

#include <utility>

namespace platform {

struct Cancellable::Subscription {
    Action onCancel;

    ~Subscription() { end(); }

    void end() {
        // Emptied before the call, so an action that cancels again finds nothing to run.
        if (const auto action = std::exchange(onCancel, nullptr)) action();
    }
};

Cancellable::Cancellable(Action onCancel)
    : subscription_(std::make_shared<Subscription>()) {
    subscription_->onCancel = std::move(onCancel);
}

void Cancellable::cancel() const {
    if (subscription_) subscription_->end();
}

} // namespace platform
