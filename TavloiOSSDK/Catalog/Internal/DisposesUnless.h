#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"
#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"

namespace tavlo {

/// Stops the model when the view leaves the screen, unless it left for the preferences, whose changes must arrive.
Modifier disposesUnless(Binding<bool> openedPreferences, std::shared_ptr<CatalogVM> model);

} // namespace tavlo
