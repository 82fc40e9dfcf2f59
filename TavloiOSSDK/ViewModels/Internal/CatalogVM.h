#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "TavloiOSSDK/ViewModels/CatalogPackage.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"

namespace tavlo {

class CatalogVM : public TavlocoreCatalogViewModel, public BridgeModel {
public:
    Published<std::vector<CatalogPackage>> packages{this};
    Published<TavlocoreCatalogContent> content{this, TavlocoreCatalogContent::categoriesList};
    Published<std::optional<TavlocoreCatalogContractState>> state{this};

    CatalogVM() {
        mirror(uiState, [this](const auto& value) {
            content = value ? value->content : TavlocoreCatalogContent::categoriesList;
            state = value;
            if (const auto list = value ? successData(value->categories) : nullptr) {
                packages = std::vector<CatalogPackage>(list->begin(), list->end());
            }
        });
    }

    CatalogVM(const std::string& categoryId, const std::string& categoryTitle,
        const std::optional<std::string>& subtitle)
        : CatalogVM() {
        goToCategoryCategoryId(categoryId, categoryTitle, subtitle);
    }
};

} // namespace tavlo
