#pragma once

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <string>

namespace tavlo::ui {

/// A message on a coloured banner.
struct TAVLO_API TavloNoSearchResults {
    std::string message{};

    View body() const;
};

} // namespace tavlo::ui
