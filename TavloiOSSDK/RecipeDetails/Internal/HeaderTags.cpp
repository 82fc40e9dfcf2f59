#include "TavloiOSSDK/RecipeDetails/Internal/HeaderTags.h"

#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {
namespace {

bool takesTime(std::string_view duration) {
    return duration != "0m" && duration != "0s";
}

std::string difficultyLabel(std::int64_t difficulty) {
    switch (difficulty) {
    case 1: return Localization::recipe().lowDifficulty().localised();
    case 2: return Localization::recipe().mediumDifficulty().localised();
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
    std::vector<RecipeDetailTags> tags;
    if (takesTime(recipe->preparationTimeIos)) {
        tags.push_back(factTag(TavloIcons::knife, recipe->preparationTimeIos, Localization::recipe().preparationTime()));
    }
    if (takesTime(recipe->cookingTimeIos)) {
        tags.push_back(factTag(TavloIcons::pan, recipe->cookingTimeIos, Localization::recipe().cookTime()));
    }
    const auto label = difficultyLabel(difficulty(recipe));
    tags.push_back(factTag(TavloIcons::chefHat, label, Localization::catalog().difficulty()));

    if (recipe->relationships && recipe->relationships->tags) {
        for (const auto& tag : recipe->relationships->tags->data) {
            if (tag->attributes) tags.push_back(ownTag(*tag->attributes));
        }
    }
    return tags;
}

} // namespace tavlo
