#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Tree/View.h"

namespace platform {

/// A film with its own controls, which fills what it is offered. It never starts by itself, stops when it leaves the
/// screen, and keeps its player while the address stays. It stays blank where films cannot be played.
/// Tests find it as an image that is named after its address.
PLATFORM_API View VideoPlayer(Url url);

} // namespace platform
