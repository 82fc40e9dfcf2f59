/*
 * Searches the first recipes, one at a time, for an ingredient with a proposed product, and
 * publishes the outcome in `featured` or `failed`. The list of recipes starts `look`, which makes
 * a selector for each ingredient; their answers call `take`, which picks a product or goes on to
 * the next recipe. `current_` and `first_` tell which recipe and which selectors count now. Once
 * `featured` is set, later answers change nothing until a retry.
 */
#include "Example/Features/FeaturedProduct.h"

namespace example {
namespace {

using namespace tavlo;

/// Enough to find a product in any catalogue that sells something, and few enough to ask for at once.
constexpr std::size_t recipesLookedAt = 10;

/// As long as a page waits for a state before it shows that it has none.
constexpr platform::Seconds patience{5};

} // namespace

FeaturedProduct::FeaturedProduct() {
    retry();
}

// The pending work holds `this`, so it must not outlive the object.
FeaturedProduct::~FeaturedProduct() {
    if (patience_) patience_->cancel();
}

void FeaturedProduct::retry() {
    waitForAnswers();
    // Subscriptions go first, because their callbacks read the selectors and recipes that are
    // dropped or replaced below.
    subscriptions_.clear();
    selectors_.clear();
    featured = std::nullopt;
    failed = false;
    recipes_ = std::make_unique<TavlocoreRecipesPageViewModel>();
    subscriptions_.push_back(TavlocoreViewModel::collectFlow(
        recipes_->uiState, [this](const std::optional<TavlocoreRecipesPageContractState>& state) {
            if (!state || featured.get()) return;
            if (std::holds_alternative<TavlocoreBasicUiStateError>(state->recipes)) failed = true;
            if (std::holds_alternative<TavlocoreBasicUiStateEmpty>(state->recipes)) featured = Featured{};
            if (const auto recipes = successData(state->recipes)) {
                found_ = *recipes;
                look(0);
            }
        }));
}

void FeaturedProduct::look(std::size_t recipeIndex) {
    current_ = recipeIndex;
    // With 14 recipes the search ends at index 10, with 3 at index 3. It then has no product but
    // still offers the first recipe; an empty list gives null for both.
    if (recipeIndex >= std::min(found_.size(), recipesLookedAt)) {
        featured = Featured{nullptr, found_.empty() ? nullptr : found_.front()};
        return;
    }
    const auto& recipe = found_[recipeIndex];
    const auto ingredients = recipe && recipe->relationships && recipe->relationships->ingredients
        ? recipe->relationships->ingredients->data
        : List<TavlocoreIngredient>();
    // The wait starts over here, so a slow recipe does not use up the time of the next one.
    waitForAnswers();
    first_ = selectors_.size();
    for (const auto& ingredient : ingredients) {
        if (!ingredient) continue;
        selectors_.push_back(std::make_unique<TavlocoreItemSelectorViewModel>());
        selectors_.back()->setEventEvent(TavlocoreItemSelectorContractEventInitWithIngredientId{ingredient->id});
    }
    const auto last = selectors_.size();
    // Without a selector no answer would ever call `take`, so the search has to move on from here.
    if (first_ == last) return look(recipeIndex + 1);
    // An answer that has come already is handed over at once, and may move on to the next recipe.
    for (auto index = first_; index < last; ++index) {
        // A nested `look` may add selectors while this loop runs. That is why `last` is fixed
        // beforehand and selectors are reached by index, not by iterator.
        subscriptions_.push_back(TavlocoreViewModel::collectFlow(
            selectors_[index]->uiState, [this, recipeIndex](const auto&) { take(recipeIndex); }));
    }
}

void FeaturedProduct::waitForAnswers() {
    if (patience_) patience_->cancel();
    patience_ = platform::MainQueue::shared().asyncAfter(patience, [this] {
        if (!featured.get()) failed = true;
    });
}

void FeaturedProduct::take(std::size_t recipeIndex) {
    // Selectors of earlier recipes stay subscribed, and their late answers end here.
    if (recipeIndex != current_ || featured.get()) return;
    // Waiting for all of them keeps the choice independent of timing: if the second ingredient
    // answers first, the first one still wins when it has a product.
    for (auto index = first_; index < selectors_.size(); ++index) {
        if (!selectors_[index]->uiState.latest()) return;
    }
    for (auto index = first_; index < selectors_.size(); ++index) {
        if (auto product = selectors_[index]->currentState().selectedItem) {
            featured = Featured{std::move(product), found_[recipeIndex]};
            return;
        }
    }
    look(recipeIndex + 1);
}

} // namespace example
