/*
 * Declares the planner's basket page and its start screens.
 */
#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page plannerBasketPage(const Navigator& navigator);

StartScreens plannerBasketScreens();

} // namespace example
