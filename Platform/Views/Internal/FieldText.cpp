/*
 * Carries text between a binding and the line editor. Typing and keys change the editor first,
 * then write passes the result to the binding; read brings the binding's text back and uses bound_
 * to tell a foreign change from the field's own.
 */
#include "Platform/Views/Internal/FieldText.h"

#include "Platform/Foundation/Clipboard.h"
#include "Platform/Views/Internal/FieldLine.h"

#include <utility>

namespace platform {

void FieldText::read(bool isEditing) {
    listener_ = std::make_shared<const Action>(onStale_);
    const Tracking tracking(listener_);
    const auto previous = std::exchange(bound_, link_.text.get());
    if (!isEditing || bound_ != previous) editor_.setText(bound_);
}

void FieldText::insert(std::string_view typed) {
    const auto text = acceptable(typed);
    if (text.empty()) return;
    editor_.insert(text);
    write();
}

bool FieldText::press(KeyCode key, KeyModifiers modifiers) {
    if (key == KeyCode::paste) {
        insert(clipboardText());
        return true;
    }
    const auto length = editor_.text().size();
    const bool isKnown = perform(key, modifiers);
    // Keys that get here only move, select, copy or delete, so a shorter text is the one sign of a
    // change.
    if (editor_.text().size() < length) write();
    return isKnown;
}

bool FieldText::perform(KeyCode key, KeyModifiers modifiers) {
    if (key != KeyCode::copy && key != KeyCode::cut) return editor_.press(key, modifiers);
    if (!editor_.selection().empty()) setClipboardText(editor_.selection());
    if (key == KeyCode::cut) editor_.insert({});
    return true;
}

std::string FieldText::acceptable(std::string_view typed) const {
    auto text = onOneLine(std::string(typed));
    if (!link_.takesDigitsOnly) return text;
    // All or nothing: leaving out the point of a pasted "12.50" would make it a hundred times as much.
    std::erase(text, ' ');
    // Blanks are dropped, so "1 234" gives "1234", while "12a" gives nothing and insert then
    // leaves the selection alone.
    return text.find_first_not_of("0123456789") == text.npos ? text : std::string();
}

void FieldText::write() {
    link_.text.set(editor_.text());
    // A formatted binding may answer "007" with "7"; remembering its answer keeps the next read
    // from replacing what was typed.
    bound_ = link_.isFormatted ? link_.text.get() : editor_.text();
    onStale_();
}

} // namespace platform
