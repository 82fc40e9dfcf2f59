#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"

#include <string>

namespace platform {

struct MenuItem {
    std::string title{};
    Action action{};
};

/// A tap on `label` opens a list of the items beside it. A tap gesture around the menu gets that tap too.
PLATFORM_API View Menu(std::vector<MenuItem> items, View label);

} // namespace platform
