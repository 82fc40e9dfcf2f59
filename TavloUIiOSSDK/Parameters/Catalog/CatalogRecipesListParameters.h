/*
 * Bundles the recipe list's actions with its slots; the options type is a plain alias, so either
 * name fits the constructor.
 */
#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListConfiguration.h"

namespace tavlo::ui {

using CatalogRecipesListViewOptions = CatalogRecipesListSlots;

struct CatalogRecipesListParameters : CatalogRecipesListParametersProtocol {
    CatalogRecipesListParameters(CatalogRecipesListActions actions, const CatalogRecipesListViewOptions& viewOptions)
        : CatalogRecipesListParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
