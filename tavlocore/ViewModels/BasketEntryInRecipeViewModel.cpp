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

TavlocoreBasketEntryInRecipeViewModel::TavlocoreBasketEntryInRecipeViewModel(
    Ref<TavlocoreIngredient> recipeIngredient, platform::Action onReplace)
    : TavlocoreBasketEntryViewModel(kind, recipeIngredient->id, std::move(onReplace))
    , ingredient(std::move(recipeIngredient)) {
    fetch();
}

void TavlocoreBasketEntryInRecipeViewModel::ignoreBasketEntryInRecipe() {
    const auto* line = findLine(id);
    if (accepts("ignoreBasketEntryInRecipe") && line) change([line](Basket& basket) { basket.ignore(*line); });
}

void TavlocoreBasketEntryInRecipeViewModel::add() {
    if (const auto* line = findLine(id)) change([line](Basket& basket) { basket.add(*line); });
}

std::string TavlocoreBasketEntryInRecipeViewModel::entryId() const {
    const auto* line = findLine(id);
    const auto choice = line ? session().basket->choice(*line) : Choice{};
    return choice.status == LineStatus::added ? choice.product->id : "";
}

void TavlocoreBasketEntryInRecipeViewModel::publish() {
    const auto* line = findLine(id);
    if (!line) return uiState.update({.status = TavlocoreComponentUiState::empty});

    const auto& basket = *session().basket;
    const auto choice = basket.choice(*line);
    TavlocoreBasketEntry record{.id = id, .isUnavailable = true};
    std::int32_t quantity = 0;
    if (choice.product) {
        const auto* entry = basket.findEntry(choice.product->id);
        const bool isShared = entry && choice.status == LineStatus::added;
        quantity = isShared ? entry->quantity : packsFor(choice, basket.guests(*line->recipe));
        record = entryRecord(*choice.product, quantity, entry ? entry->recipes() : Recipes());
    }
    record.name = line->ingredient->name;
    record.status = statusText(choice.status);
    show(std::move(record), quantity);
}

} // namespace tavlo
