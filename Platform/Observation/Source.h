#pragma once

#include "Platform/Export.h"
#include "Platform/Foundation/Action.h"

#include <memory>
#include <vector>

namespace platform {

/// Something that changes, and tells those who listen.
class PLATFORM_API Source {
public:
    /// Listens for as long as somebody owns it.
    using Listener = std::shared_ptr<const Action>;

    void add(const Listener& listener) const;
    /// Notes a read: the computation under way, if any, now depends on this source.
    void track() const;
    void notify() const;

private:
    void forgetGone() const;

    mutable std::vector<Listener::weak_type> listeners_;
};

/// While it lives, every source that is read gets the given listener.
class PLATFORM_API Tracking {
public:
    explicit Tracking(Source::Listener listener);
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;
    ~Tracking();

private:
    Source::Listener outer_;
};

} // namespace platform
