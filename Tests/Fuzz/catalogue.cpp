#include "tavlocore/Core.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace tavlo;

std::int64_t cents(double price) {
    return std::llround(price * 100);
}

/// Puts the recipe in the basket for `guests`, as its details page would.
void add(const std::string& recipeId, std::int32_t guests) {
    TavlocoreDynamicRecipeDetailViewModel details([] {}, [](const std::string&) {});
    details.viewDidAppear();
    details.setEventEvent(TavlocoreDynamicRecipeDetailContractEventSetRecipeId{recipeId});
    details.setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{guests});
    details.dynamicRecipeDetailFooterViewModel->setEventEvent({});
}

/// The basket costs what its entries cost.
void checkBasket() {
    std::int64_t sum = 0;
    const TavlocoreMyProductsViewModel products({});
    if (const auto entries = successData(products.currentState().entries)) {
        for (const auto& entry : *entries) {
            if (const auto record = entry->currentState().basketEntry) sum += cents(record->price);
        }
    }
    if (cents(TavlocoreMyBasketViewModel().currentState().totalPrice) != sum) __builtin_trap();
}

/// Asks for as many meals as the budget allows, which it must then give.
void plan(std::int32_t budget, std::int32_t guests) {
    TavlocoreMealPlannerFormViewModel form;
    form.getRecipesMaxCountForBudgetConstraintBudget(budget, guests);
    const auto most = form.currentState().recipeMaxCount;
    form.getRecipesForBudgetConstraintBudget(budget, most, guests, [most](const auto& ids, const auto& error) {
        const bool planned = ids && !error && std::int32_t(ids->size()) == most;
        if (planned != (most > 0)) __builtin_trap();
    });
}

} // namespace

/// Any text at all is either refused with a message or loaded, as JSON is read by the standard, and then a loaded
/// catalogue's recipes can be bought.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto loaded = loadCatalogueText(json, "fuzz/catalogue.json");
    // The core reads JSON on its own, and must take what this library takes: its words explain a refusal.
    if (loaded.error.ends_with(": not a JSON document")) __builtin_trap();
    if (!loaded) return 0;
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) __builtin_trap();
    std::int32_t guests = 1;
    for (const auto& recipe : document.value("recipes", nlohmann::json::array())) {
        add(recipe["id"], guests);
        guests = guests * 7 % 1000 + 1;
    }
    checkBasket();
    plan(std::int32_t(1 + size % 1000), guests);
    resetCore();
    return 0;
}
