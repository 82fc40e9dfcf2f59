#pragma once

#include "Example/Features/Filters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogParameters.h"

namespace example {

Page catalogPage(const Navigator& navigator);

// What the catalog shares with the results.

CatalogParameters catalogParameters(const Navigator& navigator, Then then);
CatalogViewConfig catalogViewConfig(bool hasSubtitle);

} // namespace example
