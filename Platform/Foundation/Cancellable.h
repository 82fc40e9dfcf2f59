#pragma once

#include "Platform/Export.h"
#include "Platform/Foundation/Action.h"

#include <memory>

namespace platform {

/// The handle of a subscription, which ends on `cancel` or when the last copy of the handle goes.
class PLATFORM_API Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(Action onCancel);

    /// Does nothing the second time, or on an empty handle.
    void cancel() const;

    bool operator==(const Cancellable&) const = default;

private:
    struct Subscription;
    std::shared_ptr<Subscription> subscription_;
};

} // namespace platform
