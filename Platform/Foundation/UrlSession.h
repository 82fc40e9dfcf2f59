#pragma once

#include "Platform/Foundation/Cancellable.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"

#include <chrono>

namespace platform {

/// Fetches pictures over http, https and file addresses, through a bounded cache.
class PLATFORM_API UrlSession {
public:
    /// Given null when the address gave no picture.
    using Completion = std::function<void(PictureRef)>;

    static UrlSession& shared();

    /// Decodes off the main thread and completes on the main queue, never inside the call.
    /// A cancelled load delivers nothing.
    [[nodiscard]] Cancellable loadPicture(const Url& url, Completion completion);

    /// Blocks until every running load has put its answer on the main queue, or for `limit` of real time.
    /// For hosts without an event loop. Tells whether no load is left.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    UrlSession();
    ~UrlSession();

    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace platform
