#pragma once

#include "TavloiOSSDK/Kit/Styling.h"

#include <functional>
#include <string>

namespace tavlo::ui {

/// A bar of two equal tabs, with a highlight that slides behind the selected one. Its owner keeps the selection.
struct SlidingTabs {
    struct TabView {
        std::string title;
        /// Runs within the standard animation.
        Action changeTab;
    };

    TabView leadingTab;
    TabView trailingTab;
    bool isLeadingSelected = true;
    double height = 0;
    /// Fills the bar.
    View track;
    /// Is offered one half of the bar.
    View highlight;
    /// Applied to the highlight where it has slid to.
    Modifier highlightEffect = std::identity();
    TavloColor activeColor = TavloColor::primary;
    TavloColor inactiveColor = TavloColor::grayText;

    View body() const;
};

} // namespace tavlo::ui
