#pragma once

#include "Platform/Rendering/DisplayList.h"

#include <functional>

namespace platform {

/// Drawing kept to be drawn again, shifted, on a later frame. It is kept whole, and cut by the clip of each frame.
struct Recording {
    DisplayList drawn;
    /// The canvas's when it was recorded.
    Transform transform{};
    /// False until something is recorded, and for drawing that is not upright, whose place is not in whole pixels.
    bool isShiftable = false;
};

/// Records drawing into a display list. A canvas is a cheap value: a target, a transform and a clip.
/// What is upright lands on whole pixels, and what cannot be seen is left out.
class Canvas {
public:
    using Drawing = std::function<void(const Canvas&)>;

    Canvas(DisplayList& list, Size size, double scale);

    Canvas translated(Point distance) const {
        auto canvas = *this;
        canvas.transform_.origin = transform_(distance);
        return canvas;
    }

    Canvas transformed(const Transform& transform) const {
        auto canvas = *this;
        canvas.transform_ = transform_ * transform;
        return canvas;
    }

    bool shows(const Rect& rect) const;
    /// The pixels that `size` points cover, in whole ones, wherever they stand.
    Size pixelSize(Size size) const;

    void fill(const Path& path, Color color) const;
    void stroke(const Path& path, Color color, StrokeStyle style, Trim trim = {}) const;
    void drawText(std::shared_ptr<const TextBlock> block, Point origin, Color color) const;
    /// For a gradient or a bitmap.
    void draw(draw::Content content, const Rect& rect) const;

    void clipped(const Path& path, const Drawing& drawing) const;
    void faded(double opacity, const Rect& rect, const Drawing& drawing) const;
    void layered(const draw::Effect& effect, const Rect& rect, const Drawing& drawing) const;

    /// Draws, and returns a copy of what was recorded, cut as it is shown.
    std::vector<Command> captured(const Drawing& drawing) const;
    void replay(const std::vector<Command>& commands) const;

    /// Draws, and keeps what was drawn in `recording`.
    void record(Recording& recording, const Drawing& drawing) const;
    /// Draws `recording` again if this canvas is the one it was made on, moved by whole pixels. Tells whether it did.
    bool replayed(const Recording& recording) const;

    /// Notes that `scrollView` shows its content in `rect`, from `contentOrigin`.
    void markViewport(const void* scrollView, const Rect& rect, Point contentOrigin) const;

private:
    /// A command for `rect` without content, whose ink reaches `margin` points beyond it.
    Command command(const Rect& rect, double margin = 0) const;
    void add(Command command, draw::Content content) const;
    std::vector<Command> recorded(PixelRect clip, const Drawing& drawing) const;
    /// Adds what `drawn` holds, moved by `distance` and cut by the clip.
    void replay(const DisplayList& drawn, PixelOffset distance) const;

    DisplayList* list_;
    std::vector<Command>* commands_;
    Transform transform_;
    PixelRect clip_;
    /// Within a recording, the clip around it, which cuts what it holds when it is drawn; everywhere outside one.
    PixelRect around_;
    /// Of a recording under way, which is turned false by drawing that is not upright; null when there is none.
    bool* isShiftable_ = nullptr;
};

} // namespace platform
