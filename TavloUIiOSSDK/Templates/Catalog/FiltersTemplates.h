#pragma once

#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"
#include "TavloiOSSDK/Catalog/FiltersSlots.h"

namespace tavlo::ui {

/// Draws nothing, so the host offers its own way back.
using TavloFiltersHeader = BlankTemplate<FiltersHeaderParameters>;

/// A title that folds its options away.
struct TAVLO_API TavloFiltersSection {
    View content(const FiltersSectionParameters& params) const;
};

/// A button that shows the matching recipes and tells their number, above one that clears the filters.
struct TAVLO_API TavloFiltersCTA {
    View content(const FiltersCTAParameters& params) const;
};

} // namespace tavlo::ui
