#pragma once

#include "TavloiOSSDK/Kit/Slot.h"

namespace tavlo {

struct MealPlannerCTAViewParameters {
    Action onTapGesture{};
};
template <class T>
concept MealPlannerCTAProtocol = Template<T, MealPlannerCTAViewParameters>;
using TypeSafeMealPlannerCTA = Slot<MealPlannerCTAViewParameters>;

struct MealPlannerCTAActions {
    Callback<void()> onNavigateToMealPlannerForm{};
};

struct MealPlannerCTASlots {
    TypeSafeMealPlannerCTA callToAction;
};

struct MealPlannerCTAParametersProtocol : MealPlannerCTASlots {
    MealPlannerCTAActions actions{};
};

/// The banner that invites into the meal planner, for a screen of the host's own.
struct MealPlannerCTA {
    Shared<const MealPlannerCTAParametersProtocol> params;

    View body() const {
        return HStack(params->callToAction.content({.onTapGesture = params->actions.onNavigateToMealPlannerForm}));
    }
};

} // namespace tavlo
