#include "tavlocore/ViewModels/RecipeProductsViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Session.h"

#include <algorithm>
#include <span>

namespace tavlo {

TavlocoreRecipeProductsViewModel::TavlocoreRecipeProductsViewModel(
    std::string_view modelKind, std::optional<std::string> recipeId)
    : ContractViewModel(modelKind)
    , recipeId_(std::move(recipeId)) {
    follow(session().basket.changes());
}

void TavlocoreRecipeProductsViewModel::setEventEvent(const TavlocoreDynamicRecipeDetailContractEvent& event) {
    const auto setRecipe = [this](const TavlocoreDynamicRecipeDetailContractEventSetRecipeId& request) {
        if (accepts("SetRecipeId", {request.recipeId, std::int64_t{request.isTavloId}})) open(request.recipeId);
    };
    const auto updateGuests = [this](TavlocoreDynamicRecipeDetailContractEventUpdateGuests request) {
        if (!accepts("UpdateGuests", {request.guests})) return;
        const auto* recipe = findRecipe(recipeId_.value_or(""));
        if (!recipe) return;
        bool isTaken = false;
        if (isGuestCount(request.guests)) {
            guestIsUpdating.update(true);
            if (!refuses()) {
                session().basket.change([&](Basket& basket) { isTaken = basket.setGuests(*recipe, request.guests); });
            }
        }
        // The page shows the count that it asked for, so a refusal has to be said.
        if (!isTaken) recipeGuests.send(session().basket->guests(*recipe));
        refresh();
    };
    std::visit(platform::Overloaded{setRecipe, updateGuests}, event);
}

void TavlocoreRecipeProductsViewModel::open(const std::string& recipeId) {
    recipeId_ = recipeId;
    if (const auto* recipe = findRecipe(recipeId)) {
        const auto guests = session().openingGuests(*recipe);
        session().basket.change([&](Basket& basket) { basket.open(*recipe, guests); });
    }
    didOpen(recipeId);
    fetch();
}

TavlocoreEntriesInRecipe TavlocoreRecipeProductsViewModel::entriesWith(
    std::initializer_list<LineStatus> statuses) const {
    TavlocoreEntriesInRecipe found;
    const auto* recipe = findRecipe(recipeId_.value_or(""));
    if (!recipe || recipe->lines.size() != entries_.size()) return found;
    // The entries follow the recipe's lines in order, which spares a search for each.
    const auto& basket = *session().basket;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const auto status = basket.choice(recipe->lines[index]).status;
        if (std::ranges::count(statuses, status) > 0) found.push_back(entries_[index]);
    }
    return found;
}

void TavlocoreRecipeProductsViewModel::publish() {
    if (!recipeId_) return;
    const auto* recipe = findRecipe(*recipeId_);
    if (const auto record = recipe ? recipe->record() : nullptr; record != recipe_) {
        recipe_ = record;
        entries_.clear();
        for (const auto& line : recipe ? std::span(recipe->lines) : std::span<const Line>()) {
            entries_.push_back(
                std::make_shared<TavlocoreBasketEntryInRecipeViewModel>(line.record(), replacement(line.recordId())));
        }
    }
    if (recipe) recipeGuests.update(session().basket->guests(*recipe));
    guestIsUpdating.update(false);
    oftenDeletedProduct.update(entriesWith({LineStatus::atHome}));
    unavailableProduct.update(entriesWith({LineStatus::unavailable}));
    publishProducts();
    uiState.update({successOrEmpty(recipe_)});
}

void TavlocoreRecipeProductsViewModel::publishFailure() {
    fail(&TavlocoreDynamicRecipeDetailContractState::recipe);
}

} // namespace tavlo
