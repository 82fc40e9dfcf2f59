#pragma once

#include "Platform/Observation/ObservableObject.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace example {

/// What the store page shows: a product of whatever catalogue is loaded, and a recipe that uses it.
struct Featured {
    /// Null when no recipe has a product for sale.
    tavlo::Ref<tavlo::TavlocoreItem> product;
    /// Null when the catalogue has no recipe.
    tavlo::Ref<tavlo::TavlocoreRecipe> recipe;
};

/// Asks the core for the product proposed for the first ingredient, of the first recipes, that has one. Answers may
/// come in any order and at any time; the choice is the same.
class FeaturedProduct final : public platform::ObservableObject {
public:
    FeaturedProduct();
    FeaturedProduct(const FeaturedProduct&) = delete;
    FeaturedProduct& operator=(const FeaturedProduct&) = delete;
    ~FeaturedProduct();

    /// Absent until the core has answered.
    platform::Published<std::optional<Featured>> featured{this};
    /// The core could not list its recipes, or has not told enough within the time that pages wait for an answer.
    platform::Published<bool> failed{this, false};

    void retry();

private:
    void look(std::size_t recipeIndex);
    /// Gives up unless the core answers within the time that pages wait for a state.
    void waitForAnswers();
    /// Once every ingredient of the recipe has answered.
    void take(std::size_t recipeIndex);

    std::unique_ptr<tavlo::TavlocoreRecipesPageViewModel> recipes_;
    tavlo::List<tavlo::TavlocoreRecipe> found_;
    /// One for each ingredient of the recipes looked at so far, in their order. Those of the recipe looked at now
    /// begin at `first_`. Earlier ones are kept, since one of them may be answering.
    std::vector<std::unique_ptr<tavlo::TavlocoreItemSelectorViewModel>> selectors_;
    std::size_t first_ = 0;
    std::size_t current_ = 0;
    std::vector<platform::Cancellable> subscriptions_;
    std::optional<platform::WorkItem> patience_;
};

} // namespace example
