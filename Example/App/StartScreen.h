#pragma once

#include "Example/App/Tab.h"

namespace example {

/// A place where `--screen` can start the app.
struct StartScreen {
    std::string name;
    /// Leads there from the catalog, with whatever basket or plan the screen needs.
    std::function<void(Navigation&)> open;
};

using StartScreens = std::vector<StartScreen>;

} // namespace example
