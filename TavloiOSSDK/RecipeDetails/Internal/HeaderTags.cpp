/*
 * Builds the tags of a recipe's header in a fixed order: preparation time, cooking time,
 * difficulty, then the tags attached to the recipe. The first three get a built-in icon and a
 * localised name, while the recipe's own bring an icon URL and their type id.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/HeaderTags.h"

#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {
namespace {

// Compares text, not a number: "25m" gets a tag, "0m" does not.
bool takesTime(std::string_view duration) {
    return duration != "0m" && duration != "0s";
}

std::string difficultyLabel(const Ref<TavlocoreRecipe>& recipe) {
    switch (difficulty(recipe)) {
    case 1: return Localization::recipe().lowDifficulty().localised();
    case 2: return Localization::recipe().mediumDifficulty().localised();
    // A level other than 1 or 2 reads as high.
    default: return Localization::recipe().highDifficulty().localised();
    }
}

RecipeDetailTags factTag(TavloIcons icon, std::string text, const TavlocoreLocalisationKey& name) {
    return {.tavloIcon = tavloIcon(icon), .text = std::move(text), .tagName = name.localised()};
}

RecipeDetailTags ownTag(const TavlocoreTagAttributes& tag) {
    return {.iconUrl = Url::parse(tag.iconUrl.value_or("")), .text = tag.name, .tagName = tag.tagTypeId};
}

} // namespace

std::vector<RecipeDetailTags> headerTags(const Ref<TavlocoreRecipe>& recipe) {
    const auto& preparation = recipe->preparationTimeIos;
    const auto& cooking = recipe->cookingTimeIos;
    const auto& texts = Localization::recipe();

    std::vector<RecipeDetailTags> tags;
    if (takesTime(preparation)) tags.push_back(factTag(TavloIcons::knife, preparation, texts.preparationTime()));
    if (takesTime(cooking)) tags.push_back(factTag(TavloIcons::pan, cooking, texts.cookTime()));
    // Added without a condition, so the result is never empty.
    tags.push_back(factTag(TavloIcons::chefHat, difficultyLabel(recipe), Localization::catalog().difficulty()));
    if (recipe->relationships && recipe->relationships->tags) {
        for (const auto& tag : recipe->relationships->tags->data) {
            // A tag's text and icon come from its attributes, so null entries and tags without
            // attributes are skipped.
            if (tag && tag->attributes) tags.push_back(ownTag(*tag->attributes));
        }
    }
    return tags;
}

} // namespace tavlo
