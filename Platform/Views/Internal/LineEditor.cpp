/*
 * Edits one line of text through two byte offsets, the anchor and the caret, which are equal when
 * nothing is selected. Every change of text by typing or deleting goes through insert, which
 * replaces what lies between them; deletion first stretches an empty selection over what is to go.
 */
#include "Platform/Views/Internal/LineEditor.h"

#include "Platform/Foundation/Unicode.h"

#include <cctype>

namespace platform {
namespace {

/// Whatever is not ASCII counts as a letter.
bool isInWord(unsigned char byte) {
    return byte >= 0x80 || std::isalnum(byte);
}

} // namespace

void LineEditor::setText(std::string text) {
    // The same text again leaves the caret and selection where they are.
    if (text == text_) return;
    text_ = std::move(text);
    moveTo(text_.size());
}

void LineEditor::insert(std::string_view text) {
    text_.replace(start(), end() - start(), text);
    // The anchor and caret have not moved yet, so start() is still the old one: "X" over "ell" in
    // "hello" gives "hXo" with the caret at 2.
    moveTo(start() + text.size());
}

void LineEditor::moveTo(std::size_t offset, bool selects) {
    caret_ = std::min(offset, text_.size());
    if (!selects) anchor_ = caret_;
}

void LineEditor::selectWordAt(std::size_t offset) {
    if (text_.empty()) return;
    offset = std::min(offset, text_.size() - 1);
    // An offset just behind a word counts as in it: offset 2 in "ab cd" selects "ab", not the
    // blank.
    const bool ofWord = isInWord(text_[offset]) || (offset > 0 && isInWord(text_[offset - 1]));
    anchor_ = endOfRun(offset, Direction::backward, ofWord);
    caret_ = endOfRun(offset, Direction::forward, ofWord);
}

void LineEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

bool LineEditor::press(KeyCode key, KeyModifiers modifiers) {
    switch (key) {
    case KeyCode::left: move(Direction::backward, modifiers); return true;
    case KeyCode::right: move(Direction::forward, modifiers); return true;
    case KeyCode::home: moveTo(0, modifiers.selects); return true;
    case KeyCode::end: moveTo(text_.size(), modifiers.selects); return true;
    case KeyCode::backspace: erase(Direction::backward, modifiers.byWord); return true;
    case KeyCode::forwardDelete: erase(Direction::forward, modifiers.byWord); return true;
    case KeyCode::selectAll: selectAll(); return true;
    default: return false;
    }
}

void LineEditor::move(Direction direction, KeyModifiers modifiers) {
    // A plain arrow key with a selection only goes to that side of it, without a further step.
    if (selection().empty() || modifiers.selects || modifiers.byWord)
        moveTo(neighbour(direction, modifiers.byWord), modifiers.selects);
    else
        moveTo(direction == Direction::forward ? end() : start());
}

void LineEditor::erase(Direction direction, bool byWord) {
    // Only the caret moves, so the character or word up to the anchor becomes the selection that
    // insert removes. At the text's edge it stays empty.
    if (selection().empty()) caret_ = neighbour(direction, byWord);
    insert({});
}

std::size_t LineEditor::neighbour(Direction direction, bool byWord) const {
    // First past what is not a word, then past the word: backwards from the end of "one two " to
    // 7, then to 4.
    if (byWord) return endOfRun(endOfRun(caret_, direction, false), direction, true);
    return direction == Direction::forward ? nextCharacter(text_, caret_) : previousCharacter(text_, caret_);
}

std::size_t LineEditor::endOfRun(std::size_t offset, Direction direction, bool ofWord) const {
    if (direction == Direction::forward) {
        while (offset < text_.size() && isInWord(text_[offset]) == ofWord) ++offset;
    } else {
        while (offset > 0 && isInWord(text_[offset - 1]) == ofWord) --offset;
    }
    return offset;
}

} // namespace platform
