#pragma once

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <cstdint>
#include <string>

namespace tavlo::ui {

/// A number of guests on a white capsule, to lie over a picture.
struct TAVLO_API TavloSmallGuestView {
    std::int64_t guests = 0;

    View body() const;
};

struct TAVLO_API TavloRecipeDifficulty {
    /// 1 is low, 2 medium, and anything else high.
    std::int64_t difficulty = 1;

    View body() const;
};

struct TAVLO_API TavloRecipePreparationTime {
    /// As the core writes it: "15m".
    std::string duration{};

    View body() const;
};

} // namespace tavlo::ui
