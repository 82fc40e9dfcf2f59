/*
 * Shows and toggles whether one recipe is among the session's likes, and shares the models by
 * recipe id. The likes are the only source of truth: `toggleLike` changes them, and `publish`
 * reads the answer back. The factory's map holds weak pointers, so it keeps no model alive, and a
 * model's destructor clears its entry.
 */
#include "tavlocore/ViewModels/LikeButtonViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

#include <algorithm>

namespace tavlo {

namespace {

/// The factory's models, by recipe id. Never destroyed, so that models may live in static objects.
auto& instances() {
    static auto& models = *new std::unordered_map<std::string, std::weak_ptr<TavlocoreLikeButtonViewModel>>;
    return models;
}

} // namespace

TavlocoreLikeButtonViewModel::TavlocoreLikeButtonViewModel(std::string recipeId)
    : ContractViewModel(kind, Follows::always)
    , recipeId_(std::move(recipeId)) {
    follow(session().likes.changes());
    fetch();
}

TavlocoreLikeButtonViewModel::~TavlocoreLikeButtonViewModel() {
    // By now this model's own weak pointer has expired. An entry that has not expired belongs to a
    // newer model, made after `abolishInstanceKey`, and must stay.
    const auto kept = instances().find(recipeId_);
    if (kept != instances().end() && kept->second.expired()) instances().erase(kept);
}

void TavlocoreLikeButtonViewModel::toggleLike() {
    const auto* recipe = findRecipe(recipeId_);
    if (!accepts("toggleLike") || !recipe || refuses()) return;
    // Read before the change, since the list no longer tells afterwards.
    const bool wasLiked = std::ranges::count(*session().likes, recipe) > 0;
    session().likes.change([&](Recipes& likes) {
        // Erasing first keeps a recipe in the list once at most, and a new like goes to the front.
        std::erase(likes, recipe);
        if (!wasLiked) likes.insert(likes.begin(), recipe);
    });
    runtime().track(wasLiked ? "recipe.unlike" : "recipe.like", {.recipe_id = recipe->id});
}

void TavlocoreLikeButtonViewModel::publish() {
    const auto* recipe = findRecipe(recipeId_);
    if (!recipe) return uiState.update({.isLiked = TavlocoreBasicUiStateEmpty{}});
    uiState.update({.isLiked = successWith(std::ranges::count(*session().likes, recipe) > 0)});
}

std::shared_ptr<TavlocoreLikeButtonViewModel> TavlocoreLikeButtonViewModelFactory::instantiateKey(
    const std::string& recipeId) const {
    runtime().record(kind, "instantiateKey", {recipeId});
    auto model = instances()[recipeId].lock();
    // Reached for an id seen for the first time and for one whose model is gone.
    if (!model) instances()[recipeId] = model = std::make_shared<TavlocoreLikeButtonViewModel>(recipeId);
    return model;
}

void TavlocoreLikeButtonViewModelFactory::abolishInstanceKey(const std::string& recipeId) const {
    runtime().record(kind, "abolishInstanceKey", {recipeId});
    instances().erase(recipeId);
}

void TavlocoreLikeButtonViewModel::publishFailure() {
    fail(&TavlocoreRecipeLikeContractState::isLiked);
}

} // namespace tavlo
