#pragma once

#include "Example/App/StartScreen.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace example {

/// As many columns of cards as suit the window. The default inset is for a grid that spaces its rows itself.
CatalogRecipesListGridConfig recipesGrid(double verticalInset = 2);

Page catalogPage(const Navigator& navigator);
/// What the catalog's filter lets through: every recipe, until it is narrowed.
Page resultsPage(const Navigator& navigator);
Page favoritesPage(const Navigator& navigator);
/// Edits the filter of the listing beneath it, and closes when the shopper is done.
Page filtersPage(const Navigator& navigator, const std::shared_ptr<TavlocoreFilterInstance>& filter);

StartScreens catalogScreens();

} // namespace example
