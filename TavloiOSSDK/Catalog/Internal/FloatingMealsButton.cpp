/*
 * Places the basket button over a catalog page, using the page's own template and callback.
 */
#include "TavloiOSSDK/Catalog/Internal/FloatingMealsButton.h"

#include "TavloiOSSDK/Catalog/MealsInBasketButton.h"
#include "TavloiOSSDK/Kit/Kit.h"

namespace tavlo {

View floatingMealsButton(const CatalogParametersProtocol& params, const CatalogViewConfig& viewConfig) {
    // The frame fills the page; the alignment positions the button.
    return MealsInBasketButton(params.mealsInBasketButton, params.actions.onMealsInBasketButtonTapped)
        | fullSize(viewConfig.mealsInBasketButtonAlignment);
}

} // namespace tavlo
