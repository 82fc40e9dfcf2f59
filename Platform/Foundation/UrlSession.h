#pragma once

#include "Platform/Foundation/Cancellable.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"

#include <chrono>

namespace platform {

/// Fetches pictures over http, https and file addresses, and decodes them at the sizes at which they are drawn,
/// through a bounded cache.
class PLATFORM_API UrlSession {
public:
    /// Given null when the address, or the decode, gave no picture.
    using Completion = std::function<void(PictureRef)>;

    static UrlSession& shared();

    /// Reads and checks the picture off the main thread, and completes on the main queue, never inside the call.
    /// A cancelled load delivers nothing. A bitmap, or a large drawing, comes encoded (`Picture::isEncoded`).
    [[nodiscard]] Cancellable loadPicture(const Url& url, Completion completion);

    /// The pixels from which an encoded picture is drawn at `pixels`, a size in whole pixels, if they are at hand.
    /// They are never larger than a bitmap's own, nor than a large screen. Any other picture is its own pixels.
    PictureRef decodedPicture(const PictureRef& picture, Size pixels);
    /// Decodes them off the main thread, and completes as a load does: with null where the decode would take more
    /// than its budget of memory or time.
    [[nodiscard]] Cancellable decodePicture(const PictureRef& picture, Size pixels, Completion completion);

    /// Blocks until every running load and decode has put its answer on the main queue, or for `limit` of real time.
    /// For hosts without an event loop. Tells whether no load is left.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    UrlSession();
    ~UrlSession();

    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace platform
