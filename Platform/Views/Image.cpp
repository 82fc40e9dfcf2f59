#include "Platform/Views/Image.h"

#include "Platform/Foundation/UrlSession.h"
#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Views/Internal/Redaction.h"

namespace platform {
namespace {

class ImageBox final : public Box {
public:
    using Props = Image;
    using Box::Box;

    void configure(const Image& image) { assign(image_, image); }

    Size measure(const Proposal& proposal) override {
        const auto own = image_.picture() ? image_.picture()->size() : Size{};
        return image_.isResizable() ? proposal.filled(own) : own;
    }

    std::string_view imageName() const override {
        return image_.picture() ? std::string_view(image_.picture()->name()) : std::string_view();
    }

private:
    /// An encoded picture's pixels at one size, which come later.
    struct Decode {
        PictureRef picture;
        Size pixels;
        /// Those of the size asked for, of the one asked for before them while they are decoded, or none.
        PictureRef drawn;
        Cancellable pending;
    };

    void draw(const Canvas& canvas) override {
        if (!image_.picture()) return;
        if (environment().isRedacted) return drawRedaction(canvas, bounds());
        const auto tint = image_.isTemplate() ? std::optional(environment().foreground()) : std::nullopt;
        if (auto picture = drawnPicture(canvas)) canvas.draw(draw::Bitmap{std::move(picture), tint}, bounds());
    }

    /// Boxes out of sight but built are drawn too, so their pictures are decoded before they come into it.
    PictureRef drawnPicture(const Canvas& canvas) {
        const auto& picture = image_.picture();
        if (!picture->isEncoded()) return picture;
        const auto pixels = canvas.pixelSize(bounds().size);
        if (decode_.picture != picture) decode_ = {.picture = picture};
        if (decode_.pixels == pixels || pixels.isEmpty()) return decode_.drawn;

        decode_.pixels = pixels;
        auto& session = UrlSession::shared();
        if (auto decoded = session.decodedPicture(picture, pixels)) {
            decode_.pending = {};
            decode_.drawn = std::move(decoded);
        } else {
            // The box holds the handle, which ends the decode with it.
            decode_.pending = session.decodePicture(picture, pixels, [this](PictureRef decoded) {
                decode_.drawn = std::move(decoded);
                redraw();
            });
        }
        return decode_.drawn;
    }

    bool isSolidAt(Point /*point*/) const override { return image_.picture() != nullptr; }

    Image image_;
    Decode decode_;
};

} // namespace

Image Image::resizable() const {
    auto image = *this;
    image.isResizable_ = true;
    return image;
}

Image Image::asTemplate() const {
    auto image = *this;
    image.isTemplate_ = true;
    return image;
}

View Image::body() const {
    return makeBoxView<ImageBox>(*this);
}

} // namespace platform
