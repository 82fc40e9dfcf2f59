#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"

namespace tavlo {

/// The meals-in-basket button, floating where the page's configuration puts it.
View floatingMealsButton(const CatalogParametersProtocol& params, const CatalogViewConfig& viewConfig);

} // namespace tavlo
