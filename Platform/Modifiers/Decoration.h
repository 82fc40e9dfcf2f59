#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Tree/View.h"

// A decoration is offered the size of what it decorates, and changes no layout.

namespace platform {

PLATFORM_API Modifier background(View decoration, Alignment alignment = center);
PLATFORM_API Modifier overlay(View decoration, Alignment alignment = center);

} // namespace platform
