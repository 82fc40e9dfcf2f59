#pragma once

#include "Platform/Qt/Painting/Canvas.h"
#include "Platform/Rendering/DisplayList.h"

#include <span>

namespace platform {

/// Paints the commands over what the canvas holds.
void paintCommands(Canvas canvas, std::span<const Command> commands);

} // namespace platform
