#include "tavlocore/Internal/Catalogue.h"

namespace tavlo {

namespace {

/// "15m", "1h30m", "2h" or "0m".
std::string durationText(std::int32_t minutes) {
    const auto hours = minutes >= 60 ? std::to_string(minutes / 60) + 'h' : "";
    return minutes % 60 == 0 && !hours.empty() ? hours : hours + std::to_string(minutes % 60) + 'm';
}

List<TavlocoreRecipeStep> stepRecords(const Recipe& recipe) {
    List<TavlocoreRecipeStep> steps;
    steps.reserve(recipe.stepEnds.size());
    std::size_t start = 0;
    for (const auto end : recipe.stepEnds) {
        const auto id = recipe.id + '#' + std::to_string(steps.size() + 1);
        const auto text = recipe.stepTexts.substr(start, end - start);
        steps.push_back(makeRef(TavlocoreRecipeStep{id, TavlocoreRecipeStepAttributes{text}}));
        start = end;
    }
    return steps;
}

} // namespace

std::string Line::recordId() const {
    return recipe->id + '/' + ingredient->id;
}

Ref<TavlocoreIngredient> Line::record() const {
    auto& made = recipe->madeLineRecords;
    if (made.empty()) made.resize(recipe->lines.size());
    return made[static_cast<std::size_t>(this - recipe->lines.data())].get([this] {
        return TavlocoreIngredient{
            .id = recordId(),
            .name = ingredient->name,
            .attributes =
                TavlocoreIngredientAttributes{
                    .name = ingredient->name,
                    .quantity = decimalText(amount.value, 3),
                    .unit = std::string(amount.unit->name),
                    .pictureUrl = ingredient->picture,
                },
        };
    });
}

Ref<TavlocoreRecipe> Recipe::record() const {
    return madeRecord.get([this] {
        List<TavlocoreIngredient> ingredients;
        ingredients.reserve(lines.size());
        for (const auto& line : lines) ingredients.push_back(line.record());
        return TavlocoreRecipe{
            .id = id,
            .attributes =
                TavlocoreRecipeAttributes{
                    .title = title,
                    .mediaUrl = picture,
                    .difficulty = difficulty,
                    .numberOfGuests = guests,
                    .price = pricingFor(guests),
                },
            .relationships =
                TavlocoreRecipeRelationships{
                    .ingredients = {{std::move(ingredients)}},
                    .sponsors = {{recordsOf(sponsors)}},
                    .tags = {{recordsOf(diets)}},
                },
            .sortedStep = stepRecords(*this),
            .totalTime = durationText(minutes),
            .preparationTimeIos = durationText(preparationMinutes),
            .cookingTimeIos = durationText(cookingMinutes),
            .restingTimeIos = durationText(restingMinutes),
            .isSponsored = !sponsors.empty(),
        };
    });
}

} // namespace tavlo
