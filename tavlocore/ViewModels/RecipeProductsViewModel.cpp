/*
 * Keeps a recipe, its guest count and the models of its ingredients in step with the basket.
 * Opening a recipe or changing its guests alters the basket first, and publish() then reads the
 * outcome back from there. It holds one entry and one status for each line of the recipe, and
 * entriesWith() picks entries by status for the flows here and for derived classes. A derived
 * class supplies the replace action and publishes its own products through publishProducts(), once
 * the statuses are up to date.
 */
#include "tavlocore/ViewModels/RecipeProductsViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/MadeInBlocks.h"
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
        // Stays false for a count out of range, for a refusal and when the basket itself declines;
        // in each case the current count is sent back below.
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

// An id that finds no recipe is still stored, announced and fetched, so that publish() replaces
// the previous recipe instead of leaving it on show.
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
    // Each status takes one bit, so its value must stay below the width of unsigned. Statuses 1
    // and 3, for example, make wanted 1010 in binary, and a line with status 2 is passed over.
    const auto bit = [](LineStatus status) { return 1U << static_cast<unsigned>(status); };
    unsigned wanted = 0;
    for (const auto status : statuses) wanted |= bit(status);
    const auto isWanted = [&](LineStatus status) { return (wanted & bit(status)) != 0; };
    TavlocoreEntriesInRecipe found;
    found.reserve(static_cast<std::size_t>(std::ranges::count_if(lineStatuses_, isWanted)));
    // The entries follow the recipe's lines in order, as do their statuses.
    for (std::size_t index = 0; index < lineStatuses_.size(); ++index) {
        if (isWanted(lineStatuses_[index])) found.push_back(entries_[index]);
    }
    return found;
}

void TavlocoreRecipeProductsViewModel::makeEntries(const Recipe& recipe, const TavlocoreRecipe& record) {
    struct Entry final : TavlocoreBasketEntryInRecipeViewModel {
        Entry(const Line& line, Ref<TavlocoreIngredient> ingredient, IngredientReplacement replaces)
            : TavlocoreBasketEntryInRecipeViewModel(line, std::move(ingredient), std::move(replaces)) {}
    };
    // The replace action is built once and shared by the entries.
    const auto replaces = std::make_shared<const std::function<void(const std::string&)>>(replacement());
    const auto& ingredients = record.relationships->ingredients->data;
    // Line and ingredient are paired by index, so the record needs an ingredient for each line, in
    // the same order.
    makeInBlocks<Entry>(entries_, recipe.lines.size(),
        [&](auto& slot, std::size_t index) { slot.emplace(recipe.lines[index], ingredients[index], replaces); });
}

void TavlocoreRecipeProductsViewModel::publish() {
    if (!recipeId_) return;
    const auto* recipe = findRecipe(*recipeId_);
    const auto record = recipe ? recipe->record() : nullptr;
    const auto basketStamp = session().basket.stamp();
    // The products follow from the recipe and the basket alone, so they stand while neither has changed.
    if (record == recipe_ && basketStamp == basketStamp_) {
        // A guest update that changed nothing in the basket ends here, so the flag has to be
        // lowered on this path too.
        guestIsUpdating.update(false);
        return uiState.update({successOrEmpty(recipe_)});
    }
    basketStamp_ = basketStamp;
    // A change of the basket alone keeps the existing entry models and only works out their
    // statuses again.
    if (record != recipe_) {
        recipe_ = record;
        entries_.clear();
        if (recipe) makeEntries(*recipe, *record);
    }
    lineStatuses_.clear();
    // entriesWith() uses the position of a status as an index into entries_, so statuses are
    // collected only when the two will match in number.
    if (recipe && recipe->lines.size() == entries_.size()) {
        const auto* meal = session().basket->findMeal(*recipe);
        for (const auto& line : recipe->lines) {
            // A planned recipe has its choices in its meal; any other is judged by the first
            // choice for each line.
            lineStatuses_.push_back((meal ? meal->choice(line) : firstChoice(line)).status);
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
