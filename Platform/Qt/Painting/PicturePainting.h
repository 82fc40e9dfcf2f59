#pragma once

#include "Platform/Qt/Painting/Placement.h"

namespace platform::painting {

/// A picture is scaled tile by tile as it comes into view, so that no frame pays for the whole of it.
void paintPicture(Raster raster, const Placement& placement, const draw::Bitmap& bitmap);

} // namespace platform::painting
