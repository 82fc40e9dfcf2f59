#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "tavlocore/Core.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

#include <benchmark/benchmark.h>

namespace tavlo {

namespace {

/// Loads as many recipes as the benchmark's argument says.
void loadRecipes(benchmark::State& state) {
    const auto loaded = loadCatalogueText(generatedCatalogue(static_cast<int>(state.range(0))));
    if (!loaded) state.SkipWithError(loaded.error.c_str());
}

/// From a new text in the filter to the count and the first page of a results page.
void coreSearch(benchmark::State& state) {
    loadRecipes(state);
    const TavlocoreFilterInstance filter(TavlocoreFilterInstanceType::catalog);
    const TavlocoreRecipesPageViewModel page;
    constexpr std::array searches{"SAUTEED tomato", "e", "nothing at all"};
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        filter.viewModel->setSearchStringSearchString(searches.at(turn++ % searches.size()));
        benchmark::DoNotOptimize(page.currentState());
    }
}
BENCHMARK(coreSearch)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A week of meals for new criteria, with the most meals that they allow.
void corePlan(benchmark::State& state) {
    loadRecipes(state);
    TavlocoreMealPlannerFormViewModel form;
    std::int32_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        form.getRecipesForBudgetConstraintBudget(150, 7, 2 + turn++ % 4, [&](const auto& ids, const auto& /*error*/) {
            if (!ids) state.SkipWithError("No plan.");
        });
    }
}
BENCHMARK(corePlan)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A card's model, from its construction to its recipe. Both sizes fetch 100 recipes, spread over the catalogue.
void coreFetchRecipe(benchmark::State& state) {
    loadRecipes(state);
    std::int64_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        TavlocoreRecipeViewModel card;
        const auto id = 'r' + std::to_string(turn++ % 100 * state.range(0) / 100);
        card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{id});
        benchmark::DoNotOptimize(card.currentState());
    }
}
BENCHMARK(coreFetchRecipe)->Arg(100)->Arg(10'000);

void coreLoadCatalogue(benchmark::State& state) {
    const auto json = generatedCatalogue(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(loadCatalogueText(json));
}
BENCHMARK(coreLoadCatalogue)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tavlo
