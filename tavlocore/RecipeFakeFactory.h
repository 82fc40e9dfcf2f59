/*
 * Offers one shared factory whose sample attributes can be passed on to createId, or replaced by
 * the caller's own.
 */
#pragma once

#include "tavlocore/Export.h"
#include "tavlocore/Records/Recipe.h"

namespace tavlo {

/// Makes recipes for previews, without a catalogue.
class TAVLO_API TavlocoreRecipeFakeFactory {
public:
    static const TavlocoreRecipeFakeFactory& recipeFakeFactory();

    // createId does not fall back to this id; a caller has to pass it.
    std::optional<std::string> FAKE_ID = "fake-recipe";

    TavlocoreRecipeAttributes createAdvancedAttributes() const;
    Ref<TavlocoreRecipe> createId(std::string id, std::optional<TavlocoreRecipeAttributes> attributes,
        std::optional<TavlocoreRecipeRelationships> relationships) const;
};

} // namespace tavlo
