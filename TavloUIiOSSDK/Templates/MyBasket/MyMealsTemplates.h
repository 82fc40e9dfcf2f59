#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// The title alone.
struct TAVLO_API TavloMyMealsTitle {
    View content(const TitleParameters& params) const;
};

/// Says that the basket holds no meal, with a button to the catalog when the page offers one.
struct TAVLO_API TavloMyMealsEmpty {
    View content(const BaseEmptyParameters& params) const;
};

} // namespace tavlo::ui
