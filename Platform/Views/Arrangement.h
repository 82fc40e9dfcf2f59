#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Given the children's ideal sizes, returns the origin of each.
using Placement = std::function<std::vector<Point>(const std::vector<Size>&)>;

/// Children at their ideal sizes, where `placement` puts them. It is as large as their bounding box.
PLATFORM_API View Arrangement(Placement placement, Views children);

View Arrangement(Placement placement, ViewLike auto... children) {
    return Arrangement(std::move(placement), makeViews(std::move(children)...));
}

} // namespace platform
