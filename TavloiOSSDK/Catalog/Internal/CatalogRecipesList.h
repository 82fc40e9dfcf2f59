#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListConfiguration.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipePageVM.h"

namespace tavlo {

/// A title above a lazy grid of cards, for a scroll view. The cards of its last rows ask the core for a further page
/// as they appear.
struct CatalogRecipesList {
    Shared<const CatalogRecipesListParametersProtocol> params;
    std::shared_ptr<RecipePageVM> recipePageViewModel;
    TavlocoreCatalogContent catalogContent;
    CatalogRecipesListGridConfig gridConfig;
    std::string title;
    std::optional<std::string> subtitle;
    Shared<TavlocoreFilterInstance> filterInstance;

    View body(Context& context) const;
};

} // namespace tavlo
