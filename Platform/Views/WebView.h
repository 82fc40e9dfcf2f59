#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Tree/View.h"

namespace platform {

/// A web page that fills what it is offered. It loads only when the address changes.
/// It stays blank where there is no web engine. Tests find it as an image that is named after its address.
PLATFORM_API View WebView(Url url);

} // namespace platform
