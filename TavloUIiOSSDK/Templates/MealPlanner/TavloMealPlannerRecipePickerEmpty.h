#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// Says that no recipe was found, and offers no way on.
struct TAVLO_API TavloMealPlannerRecipePickerEmpty {
    View content(const BaseEmptyParameters& params) const;
};

} // namespace tavlo::ui
