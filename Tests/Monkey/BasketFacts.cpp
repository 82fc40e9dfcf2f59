/*
 * Reads the basket through freshly made view models and turns it into plain values, with money in
 * whole cents. The entries come from one model; each recipe of another is joined with its guests
 * and share from a preview model and with its lines from a row model. Current states are taken as
 * they are, so a list that has not loaded reads as empty. The address is asked for last, since
 * asking changes the basket that the other facts describe.
 */
#include "Tests/Monkey/BasketFacts.h"

#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewRecipeRowViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"

#include <cmath>

namespace example {
namespace {

using namespace tavlo;

std::vector<BasketFacts::Entry> readEntries() {
    std::vector<BasketFacts::Entry> read;
    const TavlocoreMyProductsViewModel products({});
    const auto entries = successData(products.currentState().entries);
    if (!entries) return read;
    for (const auto& entry : *entries) {
        const auto record = entry->currentState().basketEntry;
        if (!record) continue;
        const auto& attributes = record->attributes;
        read.push_back({
            .productId = entry->id,
            .packs = entry->productQtySubject.latest().value_or(0),
            .price = cents(record->price),
            .recipeIds = attributes && attributes->recipeIds ? *attributes->recipeIds : std::vector<std::string>{},
        });
    }
    return read;
}

std::map<std::string, std::string, std::less<>> readLines(const std::string& recipeId) {
    std::map<std::string, std::string, std::less<>> read;
    const TavlocoreMealPlannerBasketPreviewRecipeRowViewModel row(recipeId);
    for (const auto& line : row.foundProduct.latest().value_or(TavlocoreEntriesInRecipe{})) {
        const auto record = line->currentState().basketEntry;
        // A line without a chosen product is left out. If an ingredient comes twice, `emplace`
        // keeps the first product.
        if (record && record->selectedItem) read.emplace(line->ingredient->id, record->selectedItem->id);
    }
    return read;
}

std::vector<BasketFacts::Recipe> readRecipes() {
    std::vector<BasketFacts::Recipe> read;
    const TavlocoreMyMealViewModel meals;
    const auto recipes = successData(meals.currentState().recipes);
    if (!recipes) return read;
    for (const auto& recipe : *recipes) {
        const auto state = TavlocoreBasketPreviewViewModel(recipe->id).currentState();
        read.push_back({recipe->id, state.recipeGuest, cents(state.recipePrice), readLines(recipe->id)});
    }
    return read;
}

// The refresh comes first, to learn whether a transfer was already under way. Only a transfer that
// this call began is aborted again. Both callbacks write to locals, so they must run before the
// function returns.
std::string readAddress(TavlocoreMyBasketViewModel& basket) {
    bool wasHandedOver = false;
    basket.refreshBasketCompletion([&](const Ref<TavlocoreBasket>& record) {
        const auto& attributes = record ? record->attributes : std::nullopt;
        wasHandedOver = attributes && attributes->status == TavlocoreBasketStatus::transferring;
    });
    std::string address;
    basket.transferBasketIfPossibleNavigationFunction([&](const std::string& given) { address = given; });
    if (!wasHandedOver && !address.empty()) basket.abortTransferringBasketCompletion([](const auto&) {});
    return address;
}

} // namespace

BasketFacts BasketFacts::read() {
    const TavlocoreMyBasketViewModel basket;
    return {
        .entries = readEntries(),
        .recipes = readRecipes(),
        .total = cents(basket.currentState().totalPrice),
    };
}

BasketFacts BasketFacts::readWithAddress() {
    auto facts = read();
    TavlocoreMyBasketViewModel basket;
    facts.address = readAddress(basket);
    return facts;
}

// The pointer leads into `recipes` and lasts only until that vector changes or goes away; null
// when no recipe has the id.
const BasketFacts::Recipe* BasketFacts::findRecipe(const std::string& id) const {
    for (const auto& recipe : recipes) {
        if (recipe.id == id) return &recipe;
    }
    return nullptr;
}

std::int64_t cents(double euros) {
    // Rounds rather than truncates: 0.29 * 100 is slightly below 29 in binary, and a plain cast
    // would give 28.
    return std::llround(euros * 100);
}

} // namespace example
