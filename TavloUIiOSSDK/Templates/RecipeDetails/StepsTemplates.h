#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// The number of steps, above their numbered texts. The host's string table may reword "%lld %@" and "%lld".
struct TAVLO_API TavloRecipeDetailsStepsView {
    /// Whether dividers stand between the steps.
    bool addLinesUnderneath;

    View content(const RecipeDetailsStepsParameters& params) const;
};

/// A step with a check box, for a host's own steps template. Its owner keeps the check.
struct TAVLO_API TavloRecipeDetailsStepRow {
    /// Counted from 0, and shown from 1.
    std::int64_t index = 0;
    Ref<TavlocoreRecipeStep> step;
    bool isCheck = false;
    Action onToogleCheckbox;

    View body() const;
};

} // namespace tavlo::ui
