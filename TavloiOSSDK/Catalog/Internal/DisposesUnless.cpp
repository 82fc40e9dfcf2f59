/*
 * Ties the disposal of a catalog model to its view's disappearance.
 */
#include "TavloiOSSDK/Catalog/Internal/DisposesUnless.h"

namespace tavlo {

Modifier disposesUnless(Binding<bool> openedPreferences, std::shared_ptr<CatalogVM> model) {
    return onDisappear([openedPreferences = std::move(openedPreferences), model = std::move(model)] {
        // Read on leaving, so a late change counts.
        if (!openedPreferences.get()) model->dispose();
    });
}

} // namespace tavlo
