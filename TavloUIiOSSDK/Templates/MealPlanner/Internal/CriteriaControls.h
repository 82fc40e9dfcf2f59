#pragma once

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

// What the form and the results toolbar share.

/// The bounds of the guests and of the meals.
inline constexpr std::int64_t lowestCount = 1;
inline constexpr std::int64_t highestCount = 10;

inline constexpr double controlHeight = 50;

/// A field for a whole amount, beside its currency. It writes `budget` at every keystroke.
struct TavloMealPlannerBudget {
    Binding<double> budget;
    std::optional<std::string> caption;
    std::string currency;

    View body() const;
};

/// Takes the place of a submit button's label while a plan is on its way.
View submitProgress();

} // namespace tavlo::ui
