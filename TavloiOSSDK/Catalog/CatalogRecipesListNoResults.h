#pragma once

#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"

namespace tavlo {

struct CatalogRecipesListNoResultsParameters {
    /// What the list was meant to show.
    TavlocoreCatalogContent catalogContent = TavlocoreCatalogContent::categoriesList;
    /// Empty when no word was searched for.
    std::string searchText{};
    Action onNoResultsRedirect{};
};
template <class T>
concept CatalogRecipesListNoResultsProtocol = Template<T, CatalogRecipesListNoResultsParameters>;
using TypeSafeCatalogRecipesListNoResults = Slot<CatalogRecipesListNoResultsParameters>;

} // namespace tavlo
