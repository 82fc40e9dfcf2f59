#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Path.h"
#include "Platform/Graphics/Picture.h"
#include "Platform/Graphics/TextBlock.h"
#include "Platform/Graphics/Transform.h"
#include "Platform/Rendering/PixelRect.h"

#include <optional>
#include <variant>
#include <vector>

namespace platform {

struct Command;

namespace draw {

struct Fill {
    CornerRadii radii{};
    Color color{};
};

/// Centred on the outline.
struct Stroke {
    CornerRadii radii{};
    Color color{};
    StrokeStyle style{};
    Trim trim{};
};

/// `start` and `end` are shares of the size.
struct Gradient {
    Color from{};
    Color to{};
    Point start{};
    Point end{};
};

struct Glyphs {
    std::shared_ptr<const TextBlock> block{};
    Color color{};
};

/// Stretched to the size. With a tint, only the picture's alpha counts.
struct Bitmap {
    PictureRef picture{};
    std::optional<Color> tint{};
};

struct Clip {
    CornerRadii radii{};
};

struct Opacity {
    double value{};
};

/// Added to each colour component.
struct Brightness {
    double amount{};
};

/// In points. The blur fades out within twice the radius.
struct Shadow {
    Color color{};
    double radius{};
    Point offset{};
};

using Effect = std::variant<Clip, Opacity, Brightness, Shadow>;

/// Commands that are drawn together and then go through an effect.
struct Layer {
    Effect effect{};
    std::vector<Command> commands;
};

using Content = std::variant<Fill, Stroke, Gradient, Glyphs, Bitmap, Layer>;

} // namespace draw

/// Something drawn in the rectangle from (0, 0) to `size`, in points.
struct Command {
    draw::Content content{};
    Size size{};
    /// From points to the surface's pixels, also inside a layer. When it is upright, the rectangle's corner lies on a
    /// whole pixel, and so does the opposite one unless the content is text.
    Transform transform{};
    /// The command touches no pixel outside: this is both its extent and its rectangular clip.
    PixelRect bounds{};
};

/// Where a scroll view showed its content, which lets the next frame move pixels rather than paint them.
struct Viewport {
    const void* scrollView;
    PixelRect bounds{};
    PixelOffset contentOrigin{};
};

/// One frame, back to front.
struct DisplayList {
    std::vector<Command> commands{};
    std::vector<Viewport> viewports{};
};

} // namespace platform
