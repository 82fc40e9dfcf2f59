/*
 * Gathers inherited settings as plain values with defaults, comparable as a whole. Optional fields
 * tell "not set" from a set value, and the functions below fill in the fallback.
 */
#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Modifiers/Style.h"
#include "Platform/Observation/Binding.h"

#include <optional>

namespace platform {

/// What a view inherits from the modifiers around it. The nearest one wins.
struct Environment {
    Font font;
    std::optional<FontWeight> fontWeight;
    std::optional<Color> foregroundColor;
    int lineLimit = std::numeric_limits<int>::max();
    double minimumScaleFactor = 1;
    Alignment textAlignment = leading;
    ButtonStyle buttonStyle = ButtonStyle::automatic;
    bool isEnabled = true;
    bool isRedacted = false;
    std::optional<Binding<bool>> isNavigationBarHidden;

    Color foreground() const { return foregroundColor.value_or(Color::primary); }

    // A weight set by itself beats the font's own, whichever was set first; size and family stay.
    Font resolvedFont() const { return {font.size, fontWeight.value_or(font.weight), font.family}; }

    bool operator==(const Environment&) const = default;
};

} // namespace platform
