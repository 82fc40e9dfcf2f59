#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Answers the escape key. Of those on screen only the foremost and innermost does, so an open menu comes first.
/// An empty action leaves the key to the next, and in the end to the widgets around the host.
PLATFORM_API Modifier onEscape(Action action);

} // namespace platform
