#pragma once

#include "TavloiOSSDK/Catalog/Filters.h"

namespace tavlo::ui {

struct FiltersViewOptions {
    TypeSafeFiltersHeader header;
    TypeSafeFiltersCTA callToAction;
    TypeSafeFiltersSection section;
    TypeSafeBackground background;
};

struct FiltersParameters : FiltersParametersProtocol {
    FiltersParameters(FiltersActions actions, const FiltersViewOptions& viewOptions)
        : FiltersParametersProtocol{
              .header = viewOptions.header,
              .section = viewOptions.section,
              .callToAction = viewOptions.callToAction,
              .background = viewOptions.background,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
