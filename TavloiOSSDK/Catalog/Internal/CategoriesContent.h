#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"

namespace tavlo {

/// `success`, or what the base views have for the state of the model's categories.
View categoriesContent(const BaseViewsProtocol& baseViews, const CatalogVM& model, View success);

} // namespace tavlo
