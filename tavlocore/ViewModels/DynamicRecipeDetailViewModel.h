#pragma once

#include "tavlocore/ViewModels/DynamicRecipeDetailFooterViewModel.h"
#include "tavlocore/ViewModels/RecipeProductsViewModel.h"

namespace tavlo {

/// The recipe details page.
class TAVLO_API TavlocoreDynamicRecipeDetailViewModel : public TavlocoreRecipeProductsViewModel {
public:
    static constexpr std::string_view kind = "DynamicRecipeDetail";

    TavlocoreDynamicRecipeDetailViewModel(
        platform::Action onContinueShopping, std::function<void(const std::string&)> onChangeProduct);

    /// Called by the footer's button when nothing is left to add.
    const platform::Action continueShopping;
    /// Called with an ingredient's id on the replace event of its entry.
    const std::function<void(const std::string&)> changeProduct;
    const std::shared_ptr<TavlocoreDynamicRecipeDetailFooterViewModel> dynamicRecipeDetailFooterViewModel;

    /// Proposed, added or ignored.
    Flow<TavlocoreEntriesInRecipe> canBeAddedProduct;

private:
    void didOpen(const std::string& recipeId) override;
    void publishProducts() override;
    std::function<void(const std::string&)> replacement() const override;
};

} // namespace tavlo
