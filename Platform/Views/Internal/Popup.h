#pragma once

#include "Platform/Tree/Internal/Box.h"

namespace platform {

/// For `Tree::setPopup`: shows `card` under or over `anchor`, within the window. The card gets its ideal size as far as
/// there is room. A tap beside it and the escape key take it away, and so does the anchor when it goes out of sight.
View Popup(Box& anchor, View card);

} // namespace platform
