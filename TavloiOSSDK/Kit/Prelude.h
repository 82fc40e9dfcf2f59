#pragma once

#include "Platform/UI.h"
#include "tavlocore/Export.h"

namespace platform {}

namespace tavlo {

// The kit's views are written in the platform's words.
using namespace platform;

} // namespace tavlo
