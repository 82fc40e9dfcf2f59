#pragma once

#include "Platform/Rendering/Internal/Marks.h"
#include "Platform/Rendering/Surface.h"

namespace platform {

/// Keeps a surface in step with a series of display lists, at the cost of their differences: it moves the pixels of
/// what has scrolled, and paints only where one list's marks are not the other's.
class Renderer {
public:
    void resize(int width, int height);

    /// Returns the areas whose pixels may have changed.
    std::vector<PixelRect> render(DisplayList list);

    const Surface& surface() const { return surface_; }

private:
    Surface surface_;
    /// What the surface shows; absent while that is undefined.
    std::optional<DisplayList> shown_;
    std::vector<Mark> marks_;
};

} // namespace platform
