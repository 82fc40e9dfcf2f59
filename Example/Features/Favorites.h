/*
 * Declares the page of liked recipes and its start screens.
 */
#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page favoritesPage(const Navigator& navigator);

StartScreens favoritesScreens();

} // namespace example
