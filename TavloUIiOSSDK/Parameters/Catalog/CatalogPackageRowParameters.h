/*
 * Joins a package row's slots and actions for the base; the actions are moved on, while the
 * options are only read.
 */
#pragma once

#include "TavloiOSSDK/Catalog/CatalogPackageRow.h"

namespace tavlo::ui {

using CatalogPackageRowViewOptions = CatalogPackageRowSlots;

struct CatalogPackageRowParameters : CatalogPackageRowParametersProtocol {
    CatalogPackageRowParameters(CatalogPackageRowActions actions, const CatalogPackageRowViewOptions& viewOptions)
        : CatalogPackageRowParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
