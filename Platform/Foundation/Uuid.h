#pragma once

#include "Platform/Export.h"

#include <string>

namespace platform {

/// A new random UUID, in its usual written form.
PLATFORM_API std::string makeUuid();

} // namespace platform
