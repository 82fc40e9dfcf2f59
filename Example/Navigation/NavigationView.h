#pragma once

#include "Example/Navigation/Navigation.h"

namespace example {

/// The page in front, under a bar with a back button or over the tab bar. The others disappear and keep their state.
struct NavigationView {
    std::shared_ptr<Navigation> navigation;

    View body(Context& context) const;
};

} // namespace example
