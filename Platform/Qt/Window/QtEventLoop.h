#pragma once

namespace platform {

/// Has Qt's event loop drive the main queue, for as long as the application object lives. Does nothing a second time.
void runMainQueueOnQt();

} // namespace platform
