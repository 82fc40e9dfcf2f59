#pragma once

namespace platform {

/// To be called on the main thread before Qt is needed. When the program has made no application object, makes one
/// that needs no display and lasts as long as the process.
void ensureApplication();

} // namespace platform
