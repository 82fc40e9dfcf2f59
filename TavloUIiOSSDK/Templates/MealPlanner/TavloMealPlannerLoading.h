#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// A spinner in the planner's colour.
struct TAVLO_API TavloMealPlannerLoading {
    View content(const BaseLoadingParameters& params) const;
};

} // namespace tavlo::ui
