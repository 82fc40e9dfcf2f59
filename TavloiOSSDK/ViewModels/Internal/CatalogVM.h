/*
 * Makes the core's catalog observable: which content to show, and the packages to show in it.
 */
#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "TavloiOSSDK/ViewModels/CatalogPackage.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"

namespace tavlo {

class CatalogVM : public TavlocoreCatalogViewModel, public BridgeModel {
public:
    Published<std::vector<CatalogPackage>> packages{this};
    // Falls back to the category list when the state is absent.
    Published<TavlocoreCatalogContent> content{this, TavlocoreCatalogContent::categoriesList};
    Published<std::optional<TavlocoreCatalogContractState>> state{this};

    CatalogVM();

    // Opens on the given category instead of the list.
    CatalogVM(const std::string& categoryId, const std::string& categoryTitle,
        const std::optional<std::string>& subtitle);

private:
    void receive(const auto& value);
};

} // namespace tavlo
