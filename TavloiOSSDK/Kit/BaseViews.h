#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

/// What a page shows while it loads, when it has nothing to show, and behind its content.
struct BaseViewsProtocol {
    TypeSafeLoading loading;
    TypeSafeEmpty empty;
    TypeSafeBackground background;
};

} // namespace tavlo
