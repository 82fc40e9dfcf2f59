#pragma once

#include "Platform/Foundation/NumberFormatter.h"
#include "Platform/Observation/Binding.h"
#include "Platform/Tree/View.h"

namespace platform {

/// What a field takes: anything, or digits only.
enum class KeyboardType { standard, numberPad };

/// One line of editable text, as wide as it is offered, in the font, colour and alignment around it.
/// `text` is written at every keystroke. Tests find the field by its text, or by its placeholder while it is empty.
PLATFORM_API View TextField(
    std::string placeholder, Binding<std::string> text, KeyboardType keyboard = KeyboardType::standard);

/// `value` is written at every keystroke that leaves a number. Any other text leaves the value as it was, and gives
/// way to it when editing ends.
PLATFORM_API View TextField(std::string placeholder, Binding<double> value, NumberFormatter formatter,
    KeyboardType keyboard = KeyboardType::standard);

/// Takes the keyboard from whichever field has it.
PLATFORM_API void endEditing();

} // namespace platform
