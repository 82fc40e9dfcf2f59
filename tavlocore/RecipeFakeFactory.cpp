/*
 * Builds sample recipes from fixed values, with a local placeholder as the picture, so a preview
 * needs no loaded data.
 */
#include "tavlocore/RecipeFakeFactory.h"

#include "tavlocore/TavloImages.h"

namespace tavlo {

const TavlocoreRecipeFakeFactory& TavlocoreRecipeFakeFactory::recipeFakeFactory() {
    static const TavlocoreRecipeFakeFactory factory;
    return factory;
}

// The prices agree with the guests: 12.6 / 4 = 3.15. Change them together.
TavlocoreRecipeAttributes TavlocoreRecipeFakeFactory::createAdvancedAttributes() const {
    return {
        .title = "Roast vegetable tart",
        .mediaUrl = TavlocoreTavloImages::shared().placeholderAddress().string(),
        .difficulty = 2,
        .numberOfGuests = 4,
        .price = TavlocoreRecipePricing{.price = 12.6, .pricePerServe = 3.15},
    };
}

// The times are the same for any attributes and add up: 15 + 30 + 0 = 45 minutes. Absent
// attributes or relationships stay absent, and the steps stay empty.
Ref<TavlocoreRecipe> TavlocoreRecipeFakeFactory::createId(std::string id,
    std::optional<TavlocoreRecipeAttributes> attributes,
    std::optional<TavlocoreRecipeRelationships> relationships) const {
    return makeRef(TavlocoreRecipe{
        .id = std::move(id),
        .attributes = std::move(attributes),
        .relationships = std::move(relationships),
        .totalTime = "45m",
        .preparationTimeIos = "15m",
        .cookingTimeIos = "30m",
        .restingTimeIos = "0m",
    });
}

} // namespace tavlo
