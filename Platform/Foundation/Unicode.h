#pragma once

#include "Platform/Export.h"

#include <string>
#include <string_view>

// Texts are UTF-8, and a character is what a reader takes for one. Invalid bytes are harmless.

namespace platform {

PLATFORM_API std::size_t characterCount(std::string_view text);

/// The byte offset of the character boundary after, or before, `offset`; it stays within the text.
PLATFORM_API std::size_t nextCharacter(std::string_view text, std::size_t offset);
PLATFORM_API std::size_t previousCharacter(std::string_view text, std::size_t offset);

/// Each word in title case.
PLATFORM_API std::string capitalized(std::string_view text);

/// Only A to Z are lowered.
constexpr char asciiLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Without case and accents, for comparing what people type.
PLATFORM_API std::string folded(std::string_view text);

} // namespace platform
