#pragma once

#include "Platform/Rendering/DisplayList.h"

#include <functional>

namespace platform {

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

    /// Draws, and returns a copy of what was recorded.
    std::vector<Command> captured(const Drawing& drawing) const;
    void replay(const std::vector<Command>& commands) const;

    /// Notes that `scrollView` shows its content in `rect`, from `contentOrigin`.
    void markViewport(const void* scrollView, const Rect& rect, Point contentOrigin) const;

private:
    /// A command for `rect` without content, whose ink reaches `margin` points beyond it.
    Command command(const Rect& rect, double margin = 0) const;
    void add(Command command, draw::Content content) const;
    std::vector<Command> recorded(PixelRect clip, const Drawing& drawing) const;

    DisplayList* list_;
    std::vector<Command>* commands_;
    Transform transform_;
    PixelRect clip_;
};

} // namespace platform
