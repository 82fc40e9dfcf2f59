/*
 * Mirrors five streams of the core's basket preview, where an absent value resets its field to the
 * default.
 */
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewVM.h"

namespace tavlo {

MealPlannerBasketPreviewVM::MealPlannerBasketPreviewVM() {
    mirror(uiState, state);
    mirror(recipesDetailsVM, recipesVMs);
    mirror(totalPrice, totalPriceS);
    mirror(productCount, productCountS);
    mirror(isProcessing, isLoading);
}

} // namespace tavlo
