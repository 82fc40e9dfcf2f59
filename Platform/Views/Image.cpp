#include "Platform/Views/Image.h"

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
    void draw(const Canvas& canvas) override {
        if (!image_.picture()) return;
        if (environment().isRedacted) return drawRedaction(canvas, bounds());
        const auto tint = image_.isTemplate() ? std::optional(environment().foreground()) : std::nullopt;
        canvas.draw(draw::Bitmap{image_.picture(), tint}, bounds());
    }

    bool isSolidAt(Point /*point*/) const override { return image_.picture() != nullptr; }

    Image image_;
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
