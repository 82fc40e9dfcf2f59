#pragma once

#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"

namespace tavlo {

/// A model that has opened the category, when both its id and its title are given.
std::shared_ptr<CatalogVM> makeCatalogModel(const std::optional<std::string>& categoryId,
    const std::optional<std::string>& title, const std::optional<std::string>& subtitle);

} // namespace tavlo
