#pragma once

#include "Platform/Views/Shape.h"

namespace platform {

/// Nothing inside is seen or touched beyond the shape.
PLATFORM_API Modifier clipShape(Shape shape);

inline Modifier clipped() {
    return clipShape(Rectangle());
}

/// The view is touched everywhere in the shape and nowhere else, whatever it draws.
PLATFORM_API Modifier contentShape(Shape shape);

} // namespace platform
