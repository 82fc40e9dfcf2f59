/*
 * Reads display values out of recipe and basket records whose parts may be missing. The functions
 * check the optional links on the way and fall back to a default, or to an absent list for
 * ingredients. Only `ingredientsOf` accepts a null reference; the others read through theirs at
 * once.
 */
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

#include "Platform/Foundation/Unicode.h"
#include "tavlocore/TavloImages.h"

namespace tavlo {

namespace {

// Falls back to a default record, so that callers can read its fields without checking for a
// selected item.
TavlocoreItemAttributes itemAttributes(const Ref<TavlocoreBasketEntry>& entry) {
    const auto& item = entry->selectedItem;
    return item && item->attributes ? *item->attributes : TavlocoreItemAttributes{};
}

} // namespace

std::string title(const Ref<TavlocoreRecipe>& recipe) {
    return recipe->attributes ? recipe->attributes->title : "";
}

std::int64_t difficulty(const Ref<TavlocoreRecipe>& recipe) {
    return recipe->attributes ? recipe->attributes->difficulty.value_or(1) : 1;
}

platform::Url pictureURL(const Ref<TavlocoreRecipe>& recipe) {
    // Parsed on the first call and shared by the later ones.
    static const auto noPicture = platform::Url::parse("about:blank").value();
    // Covers both a recipe without attributes and an address that does not parse.
    return recipe->attributes ? platform::Url::parse(recipe->attributes->mediaUrl).value_or(noPicture) : noPicture;
}

std::optional<List<TavlocoreIngredient>> ingredientsOf(const Ref<TavlocoreRecipe>& recipe) {
    // Checked from the outside in, since each link is read through the one before it.
    if (!recipe || !recipe->relationships || !recipe->relationships->ingredients) return std::nullopt;
    return recipe->relationships->ingredients->data;
}

platform::Url pictureURL(const Ref<TavlocoreBasketEntry>& entry) {
    const auto address = platform::Url::parse(itemAttributes(entry).image.value_or(""));
    return address ? *address : TavlocoreTavloImages::shared().placeholderAddress();
}

std::string detailedDescription(const Ref<TavlocoreBasketEntry>& entry) {
    const auto item = itemAttributes(entry);
    // The index at which the second character starts, so that a first letter of several bytes is
    // not cut in two: 2 for a name that begins with "é" in UTF-8.
    const auto second = platform::nextCharacter(item.name, 0);
    const auto name = platform::capitalized(item.name.substr(0, second)) + item.name.substr(second);
    // "spaghetti" with "500" and "g" gives "Spaghetti", a line break and "500 g". The space stays
    // when the volume or the unit is missing.
    return name + '\n' + item.capacityVolume.value_or("") + ' ' + item.capacityUnit.value_or("");
}

} // namespace tavlo
