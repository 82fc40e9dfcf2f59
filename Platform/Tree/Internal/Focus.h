#pragma once

#include "Platform/Tree/Keyboard.h"

namespace platform {

class Box;

/// A box that can have the keyboard.
class TextInput {
public:
    /// Tells whether the key meant anything to it.
    virtual bool press(KeyCode key, KeyModifiers modifiers) = 0;
    virtual void insert(std::string_view text) = 0;
    /// Shows what an input method has not committed yet; an empty text takes it away.
    virtual void compose(std::string_view text) = 0;
    virtual TextInputState inputState() const = 0;
    virtual void focusLost() = 0;

protected:
    ~TextInput() = default;
};

/// A box that answers the escape key.
class EscapeHandler {
public:
    /// Tells whether it took the key.
    virtual bool escape() = 0;

protected:
    ~EscapeHandler() = default;
};

/// The `TextInput` that has the application's one keyboard, in whichever host; null when none has.
Box* focusedBox();
void setFocusedBox(Box* box);

} // namespace platform
