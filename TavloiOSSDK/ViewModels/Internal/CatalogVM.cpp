/*
 * Follows the core's catalog and wraps its categories as packages.
 */
#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"

namespace tavlo {

CatalogVM::CatalogVM() {
    mirror<CatalogVM>(uiState, &CatalogVM::receive);
}

CatalogVM::CatalogVM(const std::string& categoryId, const std::string& categoryTitle,
    const std::optional<std::string>& subtitle)
    : CatalogVM() {
    // The delegated constructor has subscribed by now, so the states that this navigation causes
    // reach `receive`.
    goToCategoryCategoryId(categoryId, categoryTitle, subtitle);
}

void CatalogVM::receive(const auto& value) {
    content = value ? value->content : TavlocoreCatalogContent::categoriesList;
    state = value;
    // Without a success that carries data, the packages on show stay.
    if (const auto list = value ? successData(value->categories) : nullptr) {
        packages = std::vector<CatalogPackage>(list->begin(), list->end());
    }
}

} // namespace tavlo
