#pragma once

// Short forms of what nearly every view says.

#include "Platform/Modifiers/Clip.h"
#include "Platform/Modifiers/Decoration.h"
#include "Platform/Modifiers/Frame.h"
#include "Platform/Modifiers/Style.h"
#include "TavloiOSSDK/Kit/Assets/TavloColor.h"
#include "TavloiOSSDK/Kit/Assets/TavloIcons.h"

namespace tavlo {

/// A colour, given as itself or by its name in the palette.
struct Tint : Color {
    Tint(Color color)
        : Color(color) {}
    Tint(TavloColor name)
        : Color(tavloColor(name)) {}
};

using platform::background;
using platform::foregroundColor;

inline Modifier foregroundColor(TavloColor color) {
    return foregroundColor(tavloColor(color));
}

inline Modifier background(TavloColor color) {
    return background(tavloColor(color));
}

inline Modifier fixedFrame(Size size) {
    return frame({.width = size.width, .height = size.height});
}

inline Modifier squareFrame(double side, Alignment alignment = center) {
    return frame({.width = side, .height = side, .alignment = alignment});
}

inline Modifier fullWidth(Alignment alignment = center) {
    return frame({.maxWidth = infinity, .alignment = alignment});
}

inline Modifier fullSize(Alignment alignment = center) {
    return frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = alignment});
}

inline Modifier clipRounded(double radius) {
    return clipShape(RoundedRectangle(radius));
}

/// A filled rounded rectangle behind the view. It clips nothing.
inline Modifier roundedBackground(Tint color, double radius) {
    return background(RoundedRectangle(radius).fill(color));
}

/// A line over the view, centred on its edge.
inline Modifier roundedOutline(Tint color, double radius, double lineWidth = 1) {
    return overlay(RoundedRectangle(radius).stroke(color, lineWidth));
}

/// An icon in one colour, at its own size.
TAVLO_API View tintedIcon(TavloIcons icon, Tint color);
/// An icon in one colour, stretched to a square.
TAVLO_API View tintedIcon(TavloIcons icon, Tint color, double side);
TAVLO_API View tintedIcon(const Image& icon, Tint color, double side);

} // namespace tavlo
