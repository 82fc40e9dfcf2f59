#pragma once

#include "Platform/Graphics/Geometry.h"

#include <string>

namespace platform {

/// The keys and shortcuts that are not text.
enum class KeyCode { left, right, home, end, backspace, forwardDelete, enter, escape, selectAll, copy, cut, paste };

struct KeyModifiers {
    /// A move extends the selection.
    bool selects = false;
    /// A move or a deletion goes a word at a time.
    bool byWord = false;
};

/// What an input method asks about the text that is being edited. Offsets are in bytes.
struct TextInputState {
    std::string text{};
    std::size_t caret = 0;
    std::size_t anchor = 0;
    /// In the window.
    Rect caretFrame{};
    bool takesDigitsOnly = false;
};

} // namespace platform
