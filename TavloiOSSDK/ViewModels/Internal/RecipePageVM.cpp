/*
 * Sets the filter's category, then mirrors the recipes that the core's page model fetches.
 */
#include "TavloiOSSDK/ViewModels/Internal/RecipePageVM.h"

namespace tavlo {

CategorySetter::CategorySetter(
    const TavlocoreFilterInstance& filterInstance, const std::optional<std::string>& categoryId) {
    // Without an id the filter keeps the category it has; an empty string still counts as an id.
    if (categoryId) filterInstance.viewModel->setCatCatId(*categoryId);
}

// The filter instance is dereferenced at once, so it must not be null.
RecipePageVM::RecipePageVM(const std::shared_ptr<TavlocoreFilterInstance>& filterInstance,
    const std::optional<std::string>& categoryId)
    : CategorySetter(*filterInstance, categoryId) {
    mirror<RecipePageVM>(uiState, &RecipePageVM::receive);
}

void RecipePageVM::receive(const auto& value) {
    state = value;
    isFetchingNewPage = value && value->isFetchingNewPage;
    // An absent state leaves the recipes in place, while the fetching flag above drops to false.
    if (value) takeData(value->recipes, recipes);
}

} // namespace tavlo
