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

    /// Takes the next list, and returns the areas that painting it will change, the moved ones last. A list planned
    /// before and not painted is dropped: the plan is always against what the surface shows.
    std::vector<PixelRect> plan(DisplayList list);
    /// The pixels that painting the list planned last moves.
    PixelMove plannedMove() const;
    /// Brings the surface up to the list planned last. Where someone else has overwritten the pixels, in `lost`, it
    /// paints them afresh, and paints rather than moves all that changes. Whoever keeps the pixels may have made the
    /// planned move already over `movedAlready`: then the rest of its destination is painted, and `lost` as well.
    void paint(const std::vector<PixelRect>& lost = {}, PixelRect movedAlready = {});

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

private:
    struct Plan {
        DisplayList list;
        std::vector<Mark> marks;
        PixelMove move;
        std::vector<PixelRect> damage;
    };

    Surface surface_;
    /// What the surface shows; absent while that is undefined.
    std::optional<DisplayList> shown_;
    std::vector<Mark> marks_;
    std::optional<Plan> planned_;
};

} // namespace platform
