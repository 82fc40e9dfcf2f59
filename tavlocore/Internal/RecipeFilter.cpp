/*
 * Offers a fixed table of filter options and tests recipes against the selected ones. A selection
 * is a set of indexes into that table, which `options` reads to mark what is selected, `select`
 * changes and `optionsAdmit` applies.
 */
#include "tavlocore/Internal/RecipeFilter.h"

#include "tavlocore/LocalisationKey.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavlo {

namespace {

using Measure = RecipeFilter::Measure;

struct Option {
    Measure measure;
    std::string_view name;
    /// A text that may hold `highest`.
    std::string_view label;
    /// In minutes, levels of difficulty, or cents a person.
    std::int32_t lowest;
    std::int32_t highest;
};

// Time ranges overlap, so 20 minutes fits both "30" and "60". Cost ranges meet without a gap: 299
// is cheap, 300 moderate, 501 dear.
constexpr std::array<Option, 9> allOptions{{
    {Measure::time, "15", "filters.upToMinutes", 0, 15},
    {Measure::time, "30", "filters.upToMinutes", 0, 30},
    {Measure::time, "60", "filters.upToMinutes", 0, 60},
    {Measure::difficulty, "easy", "recipe.lowDifficulty", 1, 1},
    {Measure::difficulty, "medium", "recipe.mediumDifficulty", 2, 2},
    {Measure::difficulty, "hard", "recipe.highDifficulty", 3, 3},
    {Measure::cost, "cheap", "filters.costLow", 0, 299},
    {Measure::cost, "moderate", "filters.costMedium", 300, 500},
    {Measure::cost, "dear", "filters.costHigh", 501, std::numeric_limits<std::int32_t>::max()},
}};

bool admits(const Option& option, const Recipe& recipe) {
    // In the order of the enumerators of `Measure`, whose values serve as indexes here.
    const std::array<std::int64_t, 3> byMeasure{recipe.minutes, recipe.difficulty, recipe.pricePerServe()};
    const auto value = byMeasure.at(static_cast<std::size_t>(option.measure));
    return value >= option.lowest && value <= option.highest;
}

} // namespace

std::vector<TavlocoreCatalogFilterOptions> RecipeFilter::options(Measure measure) const {
    std::vector<TavlocoreCatalogFilterOptions> found;
    for (std::size_t index = 0; index < allOptions.size(); ++index) {
        const auto& option = allOptions.at(index);
        if (option.measure != measure) continue;
        found.push_back({
            .name = std::string(option.name),
            .uiLabel = TavlocoreLocalisationKey(option.label, option.highest).localised(),
            .isSelected = selected_.contains(index),
        });
    }
    return found;
}

void RecipeFilter::select(Measure measure, const TavlocoreCatalogFilterOptions& option) {
    // Found by name alone and checked for its measure afterwards, so a name must be unique in the
    // whole table.
    const auto* known = std::ranges::find(allOptions, option.name, &Option::name);
    if (known == allOptions.end() || known->measure != measure) return;
    const auto index = static_cast<std::size_t>(known - allOptions.begin());
    selected_.erase(index);
    if (!option.isSelected) return;
    // Levels of difficulty may be selected together, while a new time or cost replaces the earlier
    // one.
    if (measure != Measure::difficulty) {
        std::erase_if(selected_, [measure](auto other) { return allOptions.at(other).measure == measure; });
    }
    selected_.insert(index);
}

bool RecipeFilter::optionsAdmit(const Recipe& recipe) const {
    unsigned asked = 0;
    unsigned met = 0;
    for (const auto index : selected_) {
        const auto& option = allOptions.at(index);
        // One bit a measure. With "30", "easy" and "medium" selected, `asked` is 3; a medium
        // recipe of 45 minutes sets only bit 2 in `met`, and is refused. With nothing selected
        // both stay 0, and every recipe passes.
        const unsigned measure = 1U << static_cast<unsigned>(option.measure);
        asked |= measure;
        if (admits(option, recipe)) met |= measure;
    }
    return met == asked;
}

} // namespace tavlo
