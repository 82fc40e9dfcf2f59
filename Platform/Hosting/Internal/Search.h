#pragma once

#include "Platform/Hosting/Query.h"
#include "Platform/Tree/Internal/Box.h"

namespace platform {

/// The boxes from `root` down that are on screen, scrolled out of sight or not, in drawing order.
Boxes activeBoxes(Box* root);

/// Those of them that `query` names, whatever its index.
Boxes matches(Box* root, const Query& query);

} // namespace platform
