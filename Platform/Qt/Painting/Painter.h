#pragma once

#include "Platform/Qt/Painting/Raster.h"
#include "Platform/Rendering/DisplayList.h"

#include <span>

namespace platform::painting {

/// Paints the commands over what the raster holds.
void paintCommands(Raster raster, std::span<const Command> commands);
/// Paints the commands over `background`, from the last one that hides all of the raster.
void paintAfresh(Raster raster, Pixel background, std::span<const Command> commands);

} // namespace platform::painting
