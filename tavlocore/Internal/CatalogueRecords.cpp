#include "tavlocore/Internal/Catalogue.h"
#include "tavlocore/Internal/MadeInBlocks.h"

#include <algorithm>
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
    std::string text(head.size() + 1 + tail.size(), separator);
    std::ranges::copy(head, text.begin());
    std::ranges::copy(tail, text.begin() + static_cast<std::ptrdiff_t>(head.size() + 1));
    return text;
}

/// With copies of the texts, since the catalogue may be gone by the time they are read.
LazyList<TavlocoreRecipeStep> stepRecords(const Recipe& recipe) {
    return {recipe.stepEnds.size(), [id = recipe.id, texts = recipe.stepTexts, ends = recipe.stepEnds] {
                List<TavlocoreRecipeStep> steps;
                makeInBlocks<TavlocoreRecipeStep>(steps, ends.size(), [&](auto& slot, std::size_t index) {
                    // "<recipe>#<n>", numbered from one.
                    char number[24];
                    const auto numberEnd = std::to_chars(number, number + sizeof number, index + 1).ptr;
                    const auto start = index == 0 ? 0 : ends[index - 1];
                    slot.emplace(
                        joined(id, '#', std::string_view(number, static_cast<std::size_t>(numberEnd - number))),
                        TavlocoreRecipeStepAttributes{texts.substr(start, ends[index] - start)});
                });
                return steps;
            }};
}

List<TavlocoreIngredient> lineRecords(const Recipe& recipe) {
    List<TavlocoreIngredient> records;
    makeInBlocks<TavlocoreIngredient>(records, recipe.lines.size(), [&](auto& slot, std::size_t index) {
        const auto& line = recipe.lines[index];
        // The ingredients lie apart in the catalogue, so a long recipe waits on each unless it is fetched ahead.
        if (index + 8 < recipe.lines.size()) __builtin_prefetch(recipe.lines[index + 8].ingredient);
        // Filled in place, since its texts are mostly short, and moving them costs as much as making them.
        auto& record = slot.emplace();
        record.id = joined(recipe.id, '/', line.ingredient->id);
        record.name = line.ingredient->name;
        auto& attributes = record.attributes.emplace();
        attributes.name = line.ingredient->name;
        attributes.quantity = decimalText(line.amount.value, 3);
        attributes.unit.emplace(line.amount.unit->name);
        attributes.pictureUrl = line.ingredient->picture;
    });
    return records;
}

} // namespace

Ref<TavlocoreRecipe> Recipe::record() const {
    return madeRecord.get([this] {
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
                    .ingredients = {{lineRecords(*this)}},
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
