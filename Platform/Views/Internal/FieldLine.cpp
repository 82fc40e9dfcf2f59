/*
 * Lays out a field's single line and turns byte offsets into rectangles, shifted by the origin
 * that layOut sets last.
 */
#include "Platform/Views/Internal/FieldLine.h"

namespace platform {

std::string onOneLine(std::string text) {
    // One byte for one byte; the bytes of non-ASCII characters are 0x80 or more and stay.
    std::ranges::replace_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return text;
}

void FieldLine::layOut(std::string text, const Environment& environment, double width, std::size_t offset) {
    block_ = TextBlock::make(onOneLine(std::move(text)), environment.resolvedFont(), {.lines = 1});
    const double room = nonNegative(width - caretWidth);
    const double spare = room - block_->size().width;
    if (spare >= 0) {
        origin_ = spare * environment.textAlignment.share.x;
    } else {
        const double caret = block_->caretX(offset);
        // With room 100, text 150 wide, the caret at 130 and origin 0, the inner clamp gives -30;
        // the outer one leaves no gap at either end.
        origin_ = std::clamp(std::clamp(origin_, -caret, room - caret), spare, 0.0);
    }
}

Rect FieldLine::span(std::size_t from, std::size_t to) const {
    const auto [left, right] = std::minmax({block_->caretX(from), block_->caretX(to)});
    return {{origin_ + left, 0}, {right - left, block_->size().height}};
}

Rect FieldLine::caretAt(std::size_t offset) const {
    return {{origin_ + block_->caretX(offset), 0}, {caretWidth, block_->size().height}};
}

} // namespace platform
