#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Tree/View.h"

#include <string>

namespace platform {

/// The place of a geometry reader. It may be kept and asked later.
struct GeometryProxy {
    Size size{};
    /// How far the window reaches beyond each edge that touches the safe area's.
    EdgeInsets safeAreaInsets{};
    /// The reader's present frame in a named coordinate space around it, or in the window when there is none of that
    /// name. Once asked, the reader builds its content again whenever the answer changes.
    std::function<Rect(const std::string& space)> frameIn{};
};

/// Takes all that it is offered, and builds its content, which stands at its top-leading corner, from its own geometry.
/// `content` runs later, so it captures by value.
PLATFORM_API View GeometryReader(std::function<View(const GeometryProxy&)> content);

PLATFORM_API Modifier coordinateSpace(std::string name);

} // namespace platform
