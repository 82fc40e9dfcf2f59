#pragma once

#include "Example/App/Tab.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloCatalogRecipesListNoResults.h"

namespace example {

/// A template of the app's own for two slots: the ready-made panel as a rounded card.
struct NoRecipes {
    View content(const CatalogRecipesListNoResultsParameters& params) const {
        return TavloCatalogRecipesListNoResults().content(params)
            | frame({.maxHeight = 420})
            | clipRounded(dimension().lCornerRadius);
    }

    View content(const BaseEmptyParameters& params) const {
        return content({TavlocoreCatalogContent::favorite, "", params.onOptionalCallback});
    }
};

} // namespace example
