#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListNoResults.h"

namespace tavlo::ui {

/// Says why a list is empty. Where it is the favourites, a button leads back to the recipes.
struct TAVLO_API TavloCatalogRecipesListNoResults {
    View content(const CatalogRecipesListNoResultsParameters& params) const;
};

} // namespace tavlo::ui
