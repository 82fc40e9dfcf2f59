#pragma once

#include "Example/App/Tab.h"

namespace example {

/// A template of the app's own around a ready-made one that needs a phone of ordinary width. On a narrower one it is
/// drawn smaller as a whole.
template <class ReadyMade>
struct ShrunkToFit {
    /// The least width that the ready-made template needs, and its height.
    Size naturalSize;
    /// What the page leaves it.
    double width;

    View content(const auto& params) const {
        const View piece = ReadyMade().content(params);
        if (width >= naturalSize.width || width <= 0) return piece;
        const double scale = width / naturalSize.width;
        return piece | fixedFrame(naturalSize) | scaleEffect(scale) | fixedFrame({width, naturalSize.height * scale});
    }
};

} // namespace example
