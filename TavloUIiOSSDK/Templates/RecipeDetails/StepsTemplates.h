#pragma once

#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo::ui {

/// The number of steps, above their numbered texts. The host's string table may reword "%lld %@" and "%lld".
class TAVLO_API TavloRecipeDetailsStepsView {
public:
    /// `addLinesUnderneath` puts dividers between the steps.
    explicit TavloRecipeDetailsStepsView(bool addLinesUnderneath)
        : addLinesUnderneath_(addLinesUnderneath) {}

    View content(const RecipeDetailsStepsParameters& params) const;

private:
    bool addLinesUnderneath_;
};

/// A step with a check box, for a host's own steps template. Its owner keeps the check.
class TAVLO_API TavloRecipeDetailsStepRow {
public:
    /// `index` is counted from 0, and shown from 1.
    TavloRecipeDetailsStepRow(std::int64_t index, Ref<TavlocoreRecipeStep> step, bool isCheck, Action onToogleCheckbox)
        : index_(index)
        , step_(std::move(step))
        , onToogleCheckbox_(std::move(onToogleCheckbox))
        , checkState_(isCheck) {}

    View body() const;

private:
    std::int64_t index_;
    Ref<TavlocoreRecipeStep> step_;
    Action onToogleCheckbox_;
    bool checkState_;
};

} // namespace tavlo::ui
