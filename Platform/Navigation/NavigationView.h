#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Navigation/Navigation.h"
#include "Platform/Tree/Context.h"

namespace platform {

/// The page in front, under a bar with its title and a back button, or over the tab bar; and the sheet, if one is
/// shown. Other pages kept disappear and keep their state. A page hides the bar with `navigationBarHidden()`.
/// The escape key goes back, as the back button does, once nothing inside has taken it.
struct PLATFORM_API NavigationView {
    std::shared_ptr<Navigation> navigation;
    /// Of the back button, the sheet's close button and the selected tab.
    Color tint = Color::blue;

    View body(Context& context) const;
};

} // namespace platform
