#pragma once

#include "tavlocore/Records/Ingredient.h"
#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

struct Line;

/// What the replace event of an ingredient's entry does, given the ingredient's id. One for all of a recipe's entries.
using IngredientReplacement = std::shared_ptr<const std::function<void(const std::string& ingredientId)>>;

/// The product that covers one ingredient of a recipe, in the basket or not.
///
/// While the core answers at once and surely, it works its state out when its streams are first read or subscribed
/// to, and follows the basket from then on, so that a recipe of many lines costs only what is shown of it.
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
    friend class TavlocoreRecipeProductsViewModel;

    /// For a line of the catalogue as it is now, whose place spares a search, and its record. `replaces` is not null.
    TavlocoreBasketEntryInRecipeViewModel(
        const Line& line, Ref<TavlocoreIngredient> record, IngredientReplacement replaces);

    void begin();
    void wake();
    /// Null when the catalogue has it no longer.
    const Line* line() const;

    void publish() override;
    std::string entryId() const override;
    void add() override;
    platform::Action replacement() const override;

    IngredientReplacement replaces_;
    bool isAwake_ = false;
    /// Where the line was last found: its recipe's id, and its index among the recipe's lines.
    mutable std::string recipeId_;
    mutable std::size_t lineIndex_ = 0;
};

/// A model keeps its identity for as long as its ingredient is listed, in whichever list.
using TavlocoreEntriesInRecipe = std::vector<std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>>;

} // namespace tavlo
