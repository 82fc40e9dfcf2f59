#include "tavlocore/Internal/Catalogue.h"

#include <charconv>

namespace tavlo {

namespace {

/// "15m", "1h30m", "2h" or "0m".
std::string durationText(std::int32_t minutes) {
    const auto hours = minutes >= 60 ? std::to_string(minutes / 60) + 'h' : "";
    return minutes % 60 == 0 && !hours.empty() ? hours : hours + std::to_string(minutes % 60) + 'm';
}

/// `head`, `separator` and `tail` in one allocation.
std::string joined(std::string_view head, char separator, std::string_view tail) {
    std::string text;
    text.reserve(head.size() + 1 + tail.size());
    text.append(head).append(1, separator).append(tail);
    return text;
}

List<TavlocoreRecipeStep> stepRecords(const Recipe& recipe) {
    List<TavlocoreRecipeStep> steps;
    steps.reserve(recipe.stepEnds.size());
    const std::string_view texts = recipe.stepTexts;
    std::size_t start = 0;
    for (const auto end : recipe.stepEnds) {
        // "<recipe>#<n>", numbered from one.
        char number[24];
        const auto numberEnd = std::to_chars(number, number + sizeof number, steps.size() + 1).ptr;
        steps.push_back(makeRef(TavlocoreRecipeStep{
            joined(recipe.id, '#', std::string_view(number, static_cast<std::size_t>(numberEnd - number))),
            TavlocoreRecipeStepAttributes{std::string(texts.substr(start, end - start))},
        }));
        start = end;
    }
    return steps;
}

} // namespace

std::string Line::recordId() const {
    return joined(recipe->id, '/', ingredient->id);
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
