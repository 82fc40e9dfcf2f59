#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Tree/View.h"

// What the views inside inherit. The modifier nearest to a view wins.

namespace platform {

PLATFORM_API Modifier font(Font font);
/// Overrides the weight of the font.
PLATFORM_API Modifier fontWeight(FontWeight weight);
/// For texts, template images and shapes without a colour of their own.
PLATFORM_API Modifier foregroundColor(Color color);

PLATFORM_API Modifier lineLimit(int lines);
/// How far a text may shrink before it is cut short.
PLATFORM_API Modifier minimumScaleFactor(double factor);
PLATFORM_API Modifier multilineTextAlignment(Alignment alignment);

/// An automatic button is blue unless it is given a colour; a plain one looks like its label.
enum class ButtonStyle { automatic, plain };
PLATFORM_API Modifier buttonStyle(ButtonStyle style);

/// Controls inside take no input. Nothing enables what is disabled further out.
PLATFORM_API Modifier disabled(bool isDisabled = true);
/// Texts and images inside show as grey blocks.
PLATFORM_API Modifier redacted();

} // namespace platform
