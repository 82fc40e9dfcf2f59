/*
 * Spreads the core's basket preview state over three observable fields.
 */
#include "TavloiOSSDK/ViewModels/Internal/BasketPreviewVM.h"

namespace tavlo {

BasketPreviewVM::BasketPreviewVM(std::string recipeId)
    : TavlocoreBasketPreviewViewModel(std::move(recipeId)) {
    mirror<BasketPreviewVM>(uiState, &BasketPreviewVM::receive);
}

void BasketPreviewVM::receive(const auto& value) {
    state = value;
    isReloading = value && value->isReloading;
    // A success without data clears the info, while any other state keeps the last one.
    if (value && asSuccess(value->recipeInfo)) basketPreviewInfo = successData(value->recipeInfo);
}

} // namespace tavlo
