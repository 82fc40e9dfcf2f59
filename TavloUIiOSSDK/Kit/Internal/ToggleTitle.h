#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"

#include <string>

namespace tavlo::ui {

/// The header of a collapsible section. Its owner keeps the flag.
struct ToggleTitle {
    std::string title;
    bool isExpanded = false;
    Action toggleIsExpanded;

    View body() const;
};

} // namespace tavlo::ui
