/*
 * Gathers the filters' slots and actions; the options are not changed, so one set can serve again.
 */
#pragma once

#include "TavloiOSSDK/Catalog/Filters.h"

namespace tavlo::ui {

using FiltersViewOptions = FiltersSlots;

struct FiltersParameters : FiltersParametersProtocol {
    FiltersParameters(FiltersActions actions, const FiltersViewOptions& viewOptions)
        : FiltersParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
