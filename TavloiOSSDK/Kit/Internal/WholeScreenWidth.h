#pragma once

#include "Platform/Foundation/Screen.h"

#include <cmath>

namespace tavlo {

/// The main screen's width as it is now, truncated to whole points: what a grid that fills the screen shares out.
inline double wholeScreenWidth() {
    return std::trunc(platform::Screen::main().size.width);
}

} // namespace tavlo
