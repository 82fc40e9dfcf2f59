#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// A search field with a placeholder of its own, beside a filters button that calls `onApply`.
struct TAVLO_API TavloMealPlannerSearch {
    View content(const SearchParameters& params) const;
};

} // namespace tavlo::ui
