#pragma once

#include <functional>

namespace platform {

using Action = std::function<void()>;

} // namespace platform
