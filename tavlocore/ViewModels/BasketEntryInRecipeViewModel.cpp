/*
 * Finds the recipe line that a row stands for and turns the basket's choice for it into the row's
 * state. The model holds no pointer to the line, only the place where it was last found, so reads
 * and commands go through `line`. Changes to the basket use the base class's `change`. `begin`
 * decides whether the first state is asked for at once or worked out by `wake`.
 */
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

namespace {

const char* statusText(LineStatus status) {
    switch (status) {
    case LineStatus::proposed: return "initial";
    case LineStatus::added: return "active";
    case LineStatus::ignored: return "ignored";
    case LineStatus::deleted: return "deleted";
    case LineStatus::atHome: return "often_deleted";
    case LineStatus::unavailable: break;
    }
    return "unavailable";
}

} // namespace

// The base is built before the members, so the id is read from `recipeIngredient` before the
// record is moved away.
TavlocoreBasketEntryInRecipeViewModel::TavlocoreBasketEntryInRecipeViewModel(
    Ref<TavlocoreIngredient> recipeIngredient, platform::Action onReplace)
    : TavlocoreBasketEntryViewModel(kind, recipeIngredient->id, std::move(onReplace))
    , ingredient(std::move(recipeIngredient)) {
    begin();
}

// `line` must be an element of its own recipe's `lines`, not a copy, because its index is the
// distance from the first element: the third line gives 2.
TavlocoreBasketEntryInRecipeViewModel::TavlocoreBasketEntryInRecipeViewModel(
    const Line& line, Ref<TavlocoreIngredient> record, IngredientReplacement replaces)
    : TavlocoreBasketEntryViewModel(kind, record->id, {})
    , ingredient(std::move(record))
    , replaces_(std::move(replaces))
    , recipeId_(line.recipe->id)
    , lineIndex_(static_cast<std::size_t>(&line - line.recipe->lines.data())) {
    begin();
}

void TavlocoreBasketEntryInRecipeViewModel::begin() {
    // A late or unsure answer is asked for at once, as the page expects it to come by the time the row shows.
    if (!answersSurelyAtOnce()) {
        isAwake_ = true;
        follow(session().basket.changes());
        return fetch();
    }
    // Whichever stream is looked at first wakes the model; a look at the other then finds
    // `isAwake_` set.
    uiState.onFirstLook([this] { wake(); });
    productQtySubject.onFirstLook([this] { wake(); });
}

void TavlocoreBasketEntryInRecipeViewModel::wake() {
    // The flag is set before publishing, which reads the state itself and could otherwise come
    // back here.
    if (std::exchange(isAwake_, true)) return;
    follow(session().basket.changes());
    // The answer that came at once when it was made, brought up to date, whatever the pace is now.
    if (!isSilenced()) publish();
}

const Line* TavlocoreBasketEntryInRecipeViewModel::line() const {
    // The id is "<recipe>/<ingredient>", where either may hold a slash.
    const std::string_view ingredientId = std::string_view(id).substr(std::min(id.size(), recipeId_.size() + 1));
    // The remembered place is only a hint. It counts if the index is still in range and the line
    // there has the same ingredient; otherwise the whole id is searched for and the place is
    // updated.
    if (const auto* recipe = recipeId_.empty() ? nullptr : findRecipe(recipeId_);
        recipe && lineIndex_ < recipe->lines.size() && recipe->lines[lineIndex_].ingredient->id == ingredientId) {
        return &recipe->lines[lineIndex_];
    }
    const auto* found = findLine(id);
    if (found) {
        recipeId_ = found->recipe->id;
        lineIndex_ = static_cast<std::size_t>(found - found->recipe->lines.data());
    }
    return found;
}

void TavlocoreBasketEntryInRecipeViewModel::ignoreBasketEntryInRecipe() {
    const auto* found = line();
    if (accepts("ignoreBasketEntryInRecipe") && found) change([found](Basket& basket) { basket.ignore(*found); });
}

void TavlocoreBasketEntryInRecipeViewModel::add() {
    // `setEventEvent` has already passed the command through `accepts`, so it is not recorded
    // again here.
    if (const auto* found = line()) change([found](Basket& basket) { basket.add(*found); });
}

std::string TavlocoreBasketEntryInRecipeViewModel::entryId() const {
    const auto* found = line();
    const auto choice = found ? session().basket->choice(*found) : Choice{};
    // A line that is not added may still have a product that is in the basket for another recipe.
    // Giving no id keeps a quantity change in this row from reaching that entry.
    return choice.status == LineStatus::added ? choice.product->id : "";
}

platform::Action TavlocoreBasketEntryInRecipeViewModel::replacement() const {
    if (!replaces_) return TavlocoreBasketEntryViewModel::replacement();
    // Captures copies, not `this`, so that the action can still run if the model is released
    // meanwhile.
    return [replaces = replaces_, ingredientId = id] { (*replaces)(ingredientId); };
}

void TavlocoreBasketEntryInRecipeViewModel::publish() {
    const auto* found = line();
    if (!found) return uiState.update({.status = TavlocoreComponentUiState::empty});

    const auto& basket = *session().basket;
    const auto choice = basket.choice(*found);
    TavlocoreBasketEntry record{.id = id, .isUnavailable = true};
    std::int32_t quantity = 0;
    if (choice.product) {
        const auto* entry = basket.findEntry(choice.product->id);
        const bool isShared = entry && choice.status == LineStatus::added;
        // An added line shows the entry's whole quantity, so two recipes sharing an entry of 3
        // packs both show 3. Otherwise it shows the packs that this recipe would need for its
        // guests.
        quantity = isShared ? entry->quantity : packsFor(choice, basket.guests(*found->recipe));
        record = entryRecord(*choice.product, quantity, entry ? entry->recipes() : Recipes());
    }
    // Set last, because the record may just have been replaced as a whole by the product's.
    record.name = found->ingredient->name;
    record.status = statusText(choice.status);
    show(std::move(record), quantity);
}

} // namespace tavlo
