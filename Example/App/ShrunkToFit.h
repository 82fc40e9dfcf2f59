#pragma once

#include "Example/Navigation/Navigation.h"

namespace example {

/// A template of the app's own around a ready-made bar: where that is too wide for the window, it is drawn smaller.
template <class Bar>
struct ShrunkToFit {
    /// The least width that the bar needs, and its height.
    Size naturalSize;

    View content(const auto& params) const {
        const auto fitted = [bar = Bar().content(params), least = naturalSize.width](const GeometryProxy& place) {
            const auto scale = std::clamp(place.size.width / least, 0.5, 1.0);
            return bar
                | frame({.width = place.size.width / scale, .height = place.size.height / scale, .alignment = bottom})
                | scaleEffect(scale)
                | fixedFrame(place.size);
        };
        return GeometryReader(fitted) | frame({.height = naturalSize.height}) | background(TavloColor::white);
    }
};

} // namespace example
