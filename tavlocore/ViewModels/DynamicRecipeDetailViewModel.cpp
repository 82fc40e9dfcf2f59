/*
 * Lists an opened recipe's products and passes its id on to the footer model, which keeps the
 * prices and the button.
 */
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"

#include "tavlocore/Internal/Meal.h"

namespace tavlo {

// The footer is given the member, as the parameter has been moved from by then; `continueShopping`
// must therefore stay declared before the footer.
TavlocoreDynamicRecipeDetailViewModel::TavlocoreDynamicRecipeDetailViewModel(
    platform::Action onContinueShopping, std::function<void(const std::string&)> onChangeProduct)
    : TavlocoreRecipeProductsViewModel(kind, std::nullopt)
    , continueShopping(std::move(onContinueShopping))
    , changeProduct(std::move(onChangeProduct))
    , dynamicRecipeDetailFooterViewModel(
          std::make_shared<TavlocoreDynamicRecipeDetailFooterViewModel>(continueShopping)) {}

void TavlocoreDynamicRecipeDetailViewModel::didOpen(const std::string& recipeId) {
    dynamicRecipeDetailFooterViewModel->open(recipeId);
}

void TavlocoreDynamicRecipeDetailViewModel::publishProducts() {
    using enum LineStatus;
    canBeAddedProduct.update(entriesWith({proposed, added, ignored, deleted}));
}

std::function<void(const std::string&)> TavlocoreDynamicRecipeDetailViewModel::replacement() const {
    // Holds its own copy of the callback, so it does not depend on this model's life.
    return [callback = changeProduct](const std::string& ingredientId) {
        if (callback) callback(ingredientId);
    };
}

} // namespace tavlo
