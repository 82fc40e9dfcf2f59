/*
 * Draws icons as templates, so that the foreground colour replaces their own.
 */
#include "TavloiOSSDK/Kit/Styling.h"

namespace tavlo {

View tintedIcon(TavloIcons icon, Tint color) {
    return tavloIcon(icon).asTemplate() | foregroundColor(color);
}

View tintedIcon(TavloIcons icon, Tint color, double side) {
    return tintedIcon(tavloIcon(icon), color, side);
}

View tintedIcon(const Image& icon, Tint color, double side) {
    // Without `resizable`, the icon would keep its own size inside the square.
    return icon.asTemplate().resizable() | squareFrame(side) | foregroundColor(color);
}

} // namespace tavlo
