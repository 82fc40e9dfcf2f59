#pragma once

#include "Platform/Rendering/Surface.h"

#include <QImage>

namespace platform {

/// The surface's own pixels, not a copy: only to be read, and valid until the surface is resized.
QImage imageOf(const Surface& surface, double devicePixelRatio = 1);

} // namespace platform
