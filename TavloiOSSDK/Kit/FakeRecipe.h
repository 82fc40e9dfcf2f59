#pragma once

#include "tavlocore/RecipeFakeFactory.h"

namespace tavlo {

/// Sample data for a host's previews.
struct FakeRecipe {
    TavlocoreRecipeFakeFactory fake = TavlocoreRecipeFakeFactory::recipeFakeFactory();

    Ref<TavlocoreRecipe> createRandomFakeRecipe() const {
        return fake.createId(fake.FAKE_ID.value_or(""), fake.createAdvancedAttributes(), std::nullopt);
    }
};

} // namespace tavlo
