/*
 * Draws an alert icon above a message, on a rounded background in the colour that the caller
 * picks.
 */
#pragma once

#include "TavloiOSSDK/Kit/Kit.h"

namespace tavlo {

/// Says why there is no plan.
struct AlertBanner {
    std::string message;
    TavloColor backgroundColor;

    View body() const {
        constexpr double inset = 12;
        // The icon has no bottom inset and the text no top one, so only the spacing of 8 parts
        // them.
        const auto column = VStack({.alignment = leading, .spacing = 8},
            tavloIcon(TavloIcons::alert) | padding(Edge::top | Edge::leading, inset),
            Text(message)
                | foregroundColor(TavloColor::danger)
                | lineLimit(5)
                | padding(Edge::horizontal | Edge::bottom, inset));
        return column | roundedBackground(backgroundColor, 6);
    }
};

} // namespace tavlo
