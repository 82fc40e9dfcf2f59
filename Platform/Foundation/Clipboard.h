#pragma once

#include "Platform/Export.h"

#include <string>
#include <string_view>

// The system's clipboard; without a display, one of the process's own.

namespace platform {

PLATFORM_API std::string clipboardText();
PLATFORM_API void setClipboardText(std::string_view text);

} // namespace platform
