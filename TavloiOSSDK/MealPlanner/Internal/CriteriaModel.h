#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerFormVM.h"

namespace tavlo {

// What the form and the results page both do with the criteria.

using CriteriaModel = std::shared_ptr<MealPlannerFormVM>;

/// A new model, whose core has been sent the given criteria.
CriteriaModel makeCriteriaModel(const std::optional<MealPlannerCriteria>& criteria);

/// For the view that edits the criteria. Sends each edit to the core, and asks how many meals the budget allows when
/// the view appears and when the budget or the guests change.
Modifier sendsCriteria(const CriteriaModel& model);

/// Asks for a plan for the model's current criteria. `completion` may outlive the page.
void requestPlan(MealPlannerFormVM& model, TavlocorePlanCompletion completion);

} // namespace tavlo
