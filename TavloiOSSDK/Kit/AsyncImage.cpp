#include "TavloiOSSDK/Kit/AsyncImage.h"

#include "Platform/Foundation/UrlSession.h"
#include "Platform/UI.h"
#include "TavloiOSSDK/Kit/Styling.h"

namespace tavlo {
namespace {

class ImageLoader final : public ObservableObject {
public:
    /// The last picture received; null after a load that failed.
    Published<PictureRef> image{this};

    void load(const Url& url) {
        // The load ends with the handle, so it cannot outlive the loader.
        cancellable_ = UrlSession::shared().loadPicture(url, [this](PictureRef picture) {
            if (picture != image.get()) image = std::move(picture);
        });
    }

    void cancel() const { cancellable_.cancel(); }

private:
    Cancellable cancellable_;
};

/// The picture at one address.
struct Download {
    Url url;
    std::function<View(const Image&)> contentProvider;

    View body(Context& context) const {
        const auto imageLoader = context.stateObject<ImageLoader>();
        const auto& picture = imageLoader->image.get();
        return when(picture != nullptr, [&] { return contentProvider(Image(picture)); })
            | onAppear([imageLoader, url = url] { imageLoader->load(url); })
            | onDisappear([imageLoader] { imageLoader->cancel(); });
    }
};

} // namespace

View AsyncImage::body() const {
    const auto picture = ifPresent(url, [&](const Url& address) {
        return Download{address, contentProvider} | id(address.string());
    });
    return HStack({.spacing = 0}, picture) | fullWidth();
}

} // namespace tavlo
