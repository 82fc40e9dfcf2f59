#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace tavlo {

/// Sets the filter's category. As the first base of `RecipePageVM` it does so before the first page is fetched.
struct CategorySetter {
    CategorySetter(const TavlocoreFilterInstance& filterInstance, const std::optional<std::string>& categoryId);
};

class RecipePageVM : private CategorySetter, public TavlocoreRecipesPageViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreRecipesPageContractState>> state{this};
    Published<List<TavlocoreRecipe>> recipes{this};
    Published<bool> isFetchingNewPage{this};

    RecipePageVM(const std::shared_ptr<TavlocoreFilterInstance>& filterInstance,
        const std::optional<std::string>& categoryId);

private:
    void receive(const auto& value);
};

} // namespace tavlo
