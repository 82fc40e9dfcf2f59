#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"

#include <string>

namespace tavlo::ui {

/// The footer of a page of choices: a full-width button that applies them, above a plain one that clears them.
struct ApplyOrClearCTA {
    std::string applyButtonText;
    std::string clearButtonText;
    Action apply;
    Action clear;

    View body() const;
};

} // namespace tavlo::ui
