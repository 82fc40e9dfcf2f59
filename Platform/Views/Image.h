#pragma once

#include "Platform/Graphics/Picture.h"
#include "Platform/Tree/View.h"

namespace platform {

/// A picture as a view: at its own size and in its own colours, unless told otherwise. Without a picture it is empty.
class PLATFORM_API Image {
public:
    Image() = default;
    explicit Image(PictureRef picture)
        : picture_(std::move(picture)) {}

    /// A symbol of the platform, drawn as a template.
    static Image system(std::string_view name) { return Image(Picture::systemSymbol(name)).asTemplate(); }

    /// Stretches to what it is offered.
    Image resizable() const;
    /// Keeps only its shape, and takes the foreground colour.
    Image asTemplate() const;

    const PictureRef& picture() const { return picture_; }
    bool isResizable() const { return isResizable_; }
    bool isTemplate() const { return isTemplate_; }

    View body() const;

    bool operator==(const Image&) const = default;

private:
    PictureRef picture_;
    bool isResizable_ = false;
    bool isTemplate_ = false;
};

} // namespace platform
