#pragma once

#include "tavlocore/Records/Ingredient.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

/// The product that covers one ingredient of a recipe, in the basket or not.
class TAVLO_API TavlocoreBasketEntryInRecipeViewModel : public TavlocoreBasketEntryViewModel {
public:
    static constexpr std::string_view kind = "BasketEntryInRecipe";

    /// `recipeIngredient` is not null.
    explicit TavlocoreBasketEntryInRecipeViewModel(
        Ref<TavlocoreIngredient> recipeIngredient, platform::Action onReplace = {});

    const Ref<TavlocoreIngredient> ingredient;

    /// Does without the ingredient. Other recipes keep their share of the product.
    void ignoreBasketEntryInRecipe();

private:
    void publish() override;
    std::string entryId() const override;
    void add() override;
};

/// A model keeps its identity for as long as its ingredient is listed, in whichever list.
using TavlocoreEntriesInRecipe = std::vector<std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>>;

} // namespace tavlo
