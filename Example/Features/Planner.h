#pragma once

#include "Example/App/StartScreen.h"

namespace example {

/// The form, from which the shopper goes on to the plan, the recipe picker and the planner's basket.
Page plannerPage(const Navigator& navigator);

StartScreens plannerScreens();

} // namespace example
