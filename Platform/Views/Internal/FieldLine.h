#pragma once

#include "Platform/Rendering/Internal/Canvas.h"
#include "Platform/Tree/Internal/Environment.h"

namespace platform {

/// `text` with a blank for each control character, so that offsets stay as they are.
std::string onOneLine(std::string text);

/// The text of a field as it lies in the field's width: aligned while it fits, and else scrolled. Offsets are in bytes.
class FieldLine {
public:
    static constexpr double caretWidth = 2;

    /// Scrolls no further than it takes to show the caret at `offset`.
    void layOut(std::string text, const Environment& environment, double width, std::size_t offset);

    std::size_t offsetAt(double x) const { return block_->offsetAt(x - origin_); }
    /// What lies between two offsets, in either order.
    Rect span(std::size_t from, std::size_t to) const;
    Rect caretAt(std::size_t offset) const;

    void draw(const Canvas& canvas, Color color) const { canvas.drawText(block_, {origin_, 0}, color); }

private:
    std::shared_ptr<const TextBlock> block_ = TextBlock::make({}, {});
    double origin_ = 0;
};

} // namespace platform
