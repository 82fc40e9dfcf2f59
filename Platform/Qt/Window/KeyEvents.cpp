/*
 * Translates a widget's key, input method and focus events into calls on the keyboard, and answers
 * the input method's questions from the keyboard's input state. An event enters through `deliver`;
 * a key press becomes either a named key or inserted text. That same division decides beforehand,
 * at the shortcut override, whether a field claims the key. `followFocus` then brings the widget's
 * input method attribute in line with whether a field is being edited.
 */
#include "Platform/Qt/Window/KeyEvents.h"

#include "Platform/Qt/Geometry.h"
#include "Platform/Qt/Strings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

std::optional<KeyCode> keyCodeOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::SelectAll)) return KeyCode::selectAll;
    if (event.matches(QKeySequence::Copy)) return KeyCode::copy;
    if (event.matches(QKeySequence::Cut)) return KeyCode::cut;
    if (event.matches(QKeySequence::Paste)) return KeyCode::paste;
    // Stands after the standard shortcuts, which may use Alt themselves. Ctrl and Shift pass on to
    // the switch, since `press` hands them over as modifiers.
    if (event.modifiers() & Qt::AltModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return KeyCode::left;
    case Qt::Key_Right: return KeyCode::right;
    case Qt::Key_Home: return KeyCode::home;
    case Qt::Key_End: return KeyCode::end;
    case Qt::Key_Backspace: return KeyCode::backspace;
    case Qt::Key_Delete: return KeyCode::forwardDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::enter;
    case Qt::Key_Escape: return KeyCode::escape;
    default: return std::nullopt;
    }
}

// Tab, for one, carries a control character as its text, which must not be inserted.
bool isText(const QKeyEvent& event) {
    const bool isShortcut = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !isShortcut && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

} // namespace

bool KeyEvents::deliver(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: return press(static_cast<QKeyEvent&>(event));
    case QEvent::ShortcutOverride: {
        // A field in use goes before the application's shortcuts.
        const auto& key = static_cast<QKeyEvent&>(event);
        // An accepted override makes Qt send the key as an ordinary press instead of triggering a
        // shortcut.
        event.setAccepted(keyboard_.inputState() && (keyCodeOf(key) || isText(key)));
        return event.isAccepted();
    }
    case QEvent::InputMethod: {
        const auto& input = static_cast<QInputMethodEvent&>(event);
        // One event can carry both strings. The committed one goes in first, because the new
        // composition follows it.
        keyboard_.insert(input.commitString().toStdString());
        return keyboard_.compose(input.preeditString().toStdString());
    }
    case QEvent::FocusOut: {
        // Editing goes on after a visit to another window.
        const auto reason = static_cast<QFocusEvent&>(event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) keyboard_.endEditing();
        return false;
    }
    default: return false;
    }
}

QVariant KeyEvents::answer(Qt::InputMethodQuery query) const {
    const auto state = keyboard_.inputState();
    if (!state) return {};
    // Qt counts UTF-16 units, so the text before the offset is converted and measured: behind "é",
    // two bytes long, offset 2 becomes 1.
    const auto position = [&](std::size_t offset) { return int(toQString(state->text.substr(0, offset)).size()); };
    switch (query) {
    case Qt::ImHints: return int(state->takesDigitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle: return toQRect(state->caretFrame);
    case Qt::ImSurroundingText: return toQString(state->text);
    case Qt::ImCursorPosition: return position(state->caret);
    case Qt::ImAnchorPosition: return position(state->anchor);
    default: return {};
    }
}

void KeyEvents::followFocus() {
    const bool isEditing = keyboard_.inputState().has_value();
    auto* const inputMethod = widget_.hasFocus() ? QGuiApplication::inputMethod() : nullptr;
    // The attribute doubles as the memory of the last call, so the input method is shown or hidden
    // only on a change. Without focus it is left alone, as it may be serving another widget.
    if (isEditing != widget_.testAttribute(Qt::WA_InputMethodEnabled)) {
        widget_.setAttribute(Qt::WA_InputMethodEnabled, isEditing);
        if (inputMethod) inputMethod->setVisible(isEditing);
    }
    if (inputMethod && isEditing) inputMethod->update(Qt::ImQueryInput | Qt::ImHints);
}

bool KeyEvents::press(const QKeyEvent& event) {
    const KeyModifiers modifiers{
        .selects = event.modifiers().testFlag(Qt::ShiftModifier),
        .byWord = event.modifiers().testFlag(Qt::ControlModifier),
    };
    if (const auto key = keyCodeOf(event)) return keyboard_.press(*key, modifiers);
    return isText(event) && keyboard_.insert(event.text().toStdString());
}

} // namespace platform
