#pragma once

#include "Platform/Rendering/Internal/Canvas.h"

namespace platform {

/// What stands for a redacted text or image.
inline void drawRedaction(const Canvas& canvas, const Rect& bounds) {
    canvas.fill(Path::roundedRect(bounds, 3), Color::gray.opacity(0.25));
}

} // namespace platform
