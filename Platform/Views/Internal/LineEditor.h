#pragma once

#include "Platform/Tree/Keyboard.h"

namespace platform {

/// A line of text with a caret, and a selection that reaches from an anchor to the caret. Offsets are in bytes.
class LineEditor {
public:
    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::string_view selection() const { return std::string_view(text_).substr(start(), end() - start()); }

    /// Another text puts the caret at its end.
    void setText(std::string text);
    /// In place of the selection.
    void insert(std::string_view text);

    void moveTo(std::size_t offset, bool selects = false);
    void selectWordAt(std::size_t offset);
    void selectAll();

    /// Moves or deletes. Tells whether `key` is one that does.
    bool press(KeyCode key, KeyModifiers modifiers);

private:
    enum class Direction { backward, forward };

    std::size_t start() const { return std::min(anchor_, caret_); }
    std::size_t end() const { return std::max(anchor_, caret_); }

    void move(Direction direction, KeyModifiers modifiers);
    void erase(Direction direction, bool byWord);
    std::size_t neighbour(Direction direction, bool byWord) const;
    /// Where the run of word characters, or of others, that goes on from `offset` ends.
    std::size_t endOfRun(std::size_t offset, Direction direction, bool ofWord) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace platform
