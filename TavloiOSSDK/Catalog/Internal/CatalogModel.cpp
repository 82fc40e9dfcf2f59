/*
 * Chooses between a plain catalog model and one opened on a category.
 */
#include "TavloiOSSDK/Catalog/Internal/CatalogModel.h"

namespace tavlo {

std::shared_ptr<CatalogVM> makeCatalogModel(const std::optional<std::string>& categoryId,
    const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    // A subtitle without both others is ignored.
    if (!categoryId || !title) return std::make_shared<CatalogVM>();
    return std::make_shared<CatalogVM>(*categoryId, *title, subtitle);
}

} // namespace tavlo
