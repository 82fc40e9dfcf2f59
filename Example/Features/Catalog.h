#pragma once

#include "Example/App/StartScreen.h"
#include "Example/Features/Filters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogParameters.h"

namespace example {

Page catalogPage(const Navigator& navigator);
/// The catalog, opened on a category when both are given.
Page categoryCatalogPage(
    const Navigator& navigator, const std::optional<std::string>& categoryId, const std::optional<std::string>& title);

/// Opens the catalog on the first package's category, as a link from the retailer's own pages would.
void openOnFirstCategory(const Navigator& navigator);

StartScreens catalogScreens();

// What the catalog shares with the results.

CatalogParameters catalogParameters(const Navigator& navigator, Then then);
CatalogViewConfig catalogViewConfig(bool hasSubtitle);

} // namespace example
