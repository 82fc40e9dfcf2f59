#pragma once

#include "Platform/Qt/Painting/Raster.h"
#include "Platform/Rendering/DisplayList.h"

#include <span>

namespace platform::painting {

/// Paints the commands over what the raster holds.
void paintCommands(Raster raster, std::span<const Command> commands);
/// The last command that covers all of `area` with one opaque colour, over which what lies beneath it is not seen.
std::optional<std::size_t> coveringCommand(std::span<const Command> commands, PixelRect area);

} // namespace platform::painting
