#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

struct MealPlannerRecapViewParameters {
    std::int64_t numberOfMeals = 0;
    double totalPrice = 0;
    /// Leaves the planner.
    Action onTapGesture{};
};
template <class T>
concept MealPlannerRecapProtocol = Template<T, MealPlannerRecapViewParameters>;
using TypeSafeMealPlannerRecap = Slot<MealPlannerRecapViewParameters>;

struct MealPlannerRecapActions {
    Callback<void()> onNavigateAwayFromMealPlanner{};
};

struct MealPlannerRecapSlots {
    TypeSafeMealPlannerRecap success;
    TypeSafeBackground background;
};

struct MealPlannerRecapParametersProtocol : MealPlannerRecapSlots {
    MealPlannerRecapActions actions{};
};

/// The planner's last page: the number of meals and what they cost. It has no loading or empty state.
struct TAVLO_API MealPlannerRecap {
    Shared<const MealPlannerRecapParametersProtocol> params;

    View body(Context& context) const;
};

} // namespace tavlo
