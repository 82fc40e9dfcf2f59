#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// The picture with its close, like and guest controls, then the title and the tags.
struct TAVLO_API TavloRecipeDetailsHeaderView {
    static constexpr double imageHeight = 400;

    View content(const RecipeDetailsHeaderParameters& params) const;
};

/// A row of capsules that scrolls sideways.
struct TAVLO_API TavloRecipeDetailsTagsView {
    std::vector<RecipeDetailTags> tags{};

    View body() const;
};

} // namespace tavlo::ui
